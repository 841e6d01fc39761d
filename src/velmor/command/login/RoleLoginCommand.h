#pragma once

#include "platform/value/Value.h"
#include "velmor/command/VelmorCommand.h"

namespace velmor {

/// Fills every model from the "user.login" reply, opens the hall, starts the game clock and connects the socket.
class RoleLoginCommand : public VelmorCommand {
public:
    void execute(const Value& reply);

private:
    void fillModels(const Value& reply);
    void openOverlays();
};

}  // namespace velmor
