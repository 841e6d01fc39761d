#pragma once

#include "velmor/command/VelmorCommand.h"
#include "velmor/events/AccountEvent.h"

namespace velmor {

/// Posts a new account to the account service of the current login method, and signs it in.
class UserRegisterCommand : public VelmorCommand {
public:
    void execute(const Registration& form);

private:
    /// `answer` is none when the post has failed.
    void onAnswer(const Value& answer);

    std::string loginType_;
};

}  // namespace velmor
