#pragma once

#include "velmor/sdk/SDK_ANDROID.h"

namespace platform {
struct ChannelAnswer;
}

namespace velmor {

/// The SDK proxy of the channel build.
class SDK_QN : public SDK_ANDROID {
public:
    /// Takes the developer id and the game id.
    void reset(const Value::List& sdkArg) override;
    void init() override;
    void exit() override;
    /// Also reports the role to the channel.
    void setPlayerRoleObj(const Ref<model::RoleObj>& role) override;

private:
    void initChannel();
    void onChannelAnswer(const ChannelAnswer& answer);
    void onInitAnswer(int code);
    void onExitAnswer(int code);

    int cpid_ = 0;
    int gameid_ = 0;
};

}  // namespace velmor
