/*
 * Accepts a key only if the whole of it parses: "12" gives 12, while "12a", "" and an overflowing
 * number give none.
 */
#include "velmor/module/card/PositionalRecord.h"

#include <charconv>

namespace velmor::model {

std::optional<int> positionalIndex(std::string_view key) {
    int index = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), index);
    if (error != std::errc() || end != key.data() + key.size()) return std::nullopt;
    return index;
}

}  // namespace velmor::model
