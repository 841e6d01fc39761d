#pragma once

#include <string>
#include <string_view>

#include "platform/value/Value.h"

namespace velmor {

/// The settings kept on the device from one run to the next: the volumes, and each role's fight settings.
class CookieStore {
public:
    /// The name of the open store.
    static inline std::string Name;

    /// Opens the store of that name in the device's storage folder. It comes before every other operation.
    static void init(std::string_view storeName);

    static bool contains(std::string_view name);
    /// None for a name that was never stored.
    static platform::Value GetValue(std::string_view name);
    /// Writes the store at once. `expires` is in seconds; 0 is never.
    static void put(std::string_view name, platform::Value value, double expires = 0);
    static void remove(std::string_view name);
    /// True when the entry is missing or has outlived its expiry.
    static bool testTimeOut(std::string_view name);
    static void removeAll();
};

}  // namespace velmor
