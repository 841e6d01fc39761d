#pragma once

#include <cstdint>
#include <string>

#include "platform/value/Value.h"
#include "velmor/module/IModule.h"

namespace velmor::model {

class RoleObj;

/// What the game asks of the build's SDK: the device's set-up, the way out of the app, and reminders.
class ISDK : public IModule {
public:
    static constexpr std::string_view NAME = "SDK";
    /// The login route may open.
    static constexpr EventType<> INIT{"init"};
    /// An `exit` has not ended the app.
    static constexpr EventType<> CANCEL{"cancel"};

    /// Once, at start-up, with the build's arguments.
    virtual void reset(const Value::List& sdkArg) = 0;
    /// Ends in `INIT`.
    virtual void init() = 0;
    /// Asks the player whether to leave. Ends the app, or ends in one `CANCEL`.
    virtual void exit() = 0;
    /// `timestamp` is in Unix seconds.
    virtual void pushNotification(const std::string& message, std::int64_t timestamp, const std::string& title,
                                  int recurrenceType = 0, int notificationId = 0) = 0;
    virtual void cancelLocalNotification(int notificationId) = 0;
    virtual void setPlayerRoleObj(const Ref<RoleObj>& role) = 0;
};

}  // namespace velmor::model
