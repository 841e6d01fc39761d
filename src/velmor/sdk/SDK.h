#pragma once

#include "velmor/module/sdk/ISDK.h"

namespace velmor {

/// The base of the SDK proxies. It keeps the player record and does nothing else.
class SDK : public model::ISDK {
public:
    /// Whether the channel has reported a successful init in this run.
    static inline bool isInitSucceeded = false;

    SDK() { isInitSucceeded = false; }

    void reset(const Value::List&) override {}
    void init() override {}
    void exit() override {}
    void pushNotification(const std::string&, std::int64_t, const std::string&, int, int) override {}
    void cancelLocalNotification(int) override {}
    void setPlayerRoleObj(const Ref<model::RoleObj>& role) override { playerRoleObj_ = role; }

private:
    Ref<model::RoleObj> playerRoleObj_;
};

}  // namespace velmor
