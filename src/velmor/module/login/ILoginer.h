#pragma once

#include <string>

#include "core/Platform.h"
#include "platform/event/EventDispatcher.h"
#include "platform/value/Value.h"
#include "velmor/events/LoginEvent.h"

namespace velmor::model {

/// One way of signing an account in.
class ILoginer : public EventDispatcher {
public:
    static constexpr EventType<AccountLogin> LOGIN_COMPLETE{"LOGIN_COMPLETE"};
    /// With the text to show.
    static constexpr EventType<std::string> LOGIN_ERROR{"LOGIN_ERROR"};

    /// Once, at start-up, with the build's arguments.
    virtual void reset(const Value::List& loginArg) = 0;
    /// Ends in one of the two events, or in nothing when the player gives up.
    virtual void login(const Value::List& args) = 0;
    /// Ends on the login route, with the game cleared.
    virtual void logout() = 0;

    virtual const std::string& type() const = 0;
    virtual void setType(std::string type) = 0;
    /// Whether `login` shows the busy popup, which the login list then takes down.
    virtual bool isShowLoading() const = 0;
    virtual std::string id() const = 0;
    virtual void setId(std::string id) = 0;
    virtual const Value::List& loginArg() const = 0;
    virtual void setLoginArg(Value::List loginArg) = 0;
};

}  // namespace velmor::model
