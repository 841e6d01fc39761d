#pragma once

#include <string>

#include "core/Platform.h"
#include "platform/value/Value.h"

namespace velmor::model {

/// One way of sharing with people outside the game.
class ISharer {
public:
    virtual ~ISharer() = default;

    /// Once, at start-up, with the build's arguments.
    virtual void reset(const Value::List& sharerArg) = 0;
    virtual void removeAll() = 0;
    virtual const std::string& type() const = 0;
    virtual void setType(std::string type) = 0;
    virtual void share(const Value::List& args) = 0;
};

}  // namespace velmor::model
