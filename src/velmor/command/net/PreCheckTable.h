#pragma once

#include <functional>
#include <map>
#include <string_view>

#include "platform/value/Value.h"

namespace velmor {

/// The checks that a request must pass before it goes to the server, one per method.
class PreCheckTable {
public:
    /// Gets the request's argument list. Returns true to stop the call, having shown the player why.
    using Check = std::function<bool(const platform::Value& arguments)>;

    void add(std::string_view method, Check check);

    /// A method without a row is never stopped.
    bool stops(std::string_view method, const platform::Value::List& arguments) const;

private:
    std::map<std::string_view, Check> checks_;
};

}  // namespace velmor
