#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/value/Value.h"

namespace platform {

/// The `item` elements of an XML document whose root holds groups of them, by their `id`.
class ItemTable {
public:
    ItemTable() = default;
    /// Throws `std::runtime_error` for broken XML.
    explicit ItemTable(std::string_view xml);

    /// The attributes of the first item with that id, as a map of texts; null when there is none.
    const Value* item(std::string_view id) const;

private:
    std::map<std::string, Value, std::less<>> items_;
};

}  // namespace platform
