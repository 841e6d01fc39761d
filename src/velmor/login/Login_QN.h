#pragma once

#include "velmor/login/Loginer.h"

namespace platform {
struct ChannelAnswer;
}

namespace velmor {

struct Reply;

/// Signs in through the channel, and asks the game server whose account the channel's ticket is.
class Login_QN : public Loginer {
public:
    void reset(const Value::List& loginArg) override;
    void login(const Value::List& args) override;
    /// The game is cleared when the channel confirms.
    void logout() override;

    bool isShowLoading() const override { return false; }
    std::string id() const override { return {}; }
    void setId(std::string) override {}

private:
    void onChannelAnswer(const ChannelAnswer& answer);
    void onLoginAnswer(int code);
    void onUserInfo(const Reply* reply);

    std::string sid_;
};

}  // namespace velmor
