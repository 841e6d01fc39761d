#pragma once

#include <optional>
#include <string_view>

namespace velmor::model {

/// The server sends a card or a piece as a list of its fields, and a change to one as a map from index to value. This
/// is the index that a key of either stands for; none for a key that is no whole number.
std::optional<int> positionalIndex(std::string_view key);

}  // namespace velmor::model
