#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/value/Value.h"

/// JSON texts to and from `Value`. Members keep their order both ways.
namespace platform::json {

struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Throws `Error`, which says where, when the text is not JSON or is nested unreasonably deep.
Value parse(std::string_view text);

/// As `parse`, but gives nothing for a bad text.
std::optional<Value> tryParse(std::string_view text);

/// Compact, without spaces. Whole numbers have no point; what JSON cannot hold (bytes, NaN, infinity) is null.
std::string write(const Value& value);

}  // namespace platform::json
