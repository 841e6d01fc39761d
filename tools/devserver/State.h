#pragma once

#include <map>
#include <string>

#include "platform/value/Value.h"

namespace devserver {

/// All that the server remembers, in slots that the services name for themselves. Copies are cheap.
struct State {
    using Slots = std::map<std::string, platform::Value, std::less<>>;

    /// A missing file is an empty state. A damaged one throws, so that it is not overwritten.
    static State load(const std::string& path);
    std::string toJson() const;

    Slots world;
    std::map<int, Slots> roles;
};

}  // namespace devserver
