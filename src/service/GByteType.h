#pragma once

#include <string_view>

#include "platform/value/Value.h"

namespace velmor {

class GByteArray;

/// One typed field of a socket message: `{GByteType::UINT, roleId}`.
struct GByteType {
    static constexpr std::string_view INT = "int";
    static constexpr std::string_view UINT = "uint";
    static constexpr std::string_view SHORT = "short";
    static constexpr std::string_view STRING = "string";
    static constexpr std::string_view DOUBLE = "double";

    /// Throws when the value is none.
    GByteType(std::string_view kind, platform::Value value);

    void writeTo(GByteArray& bytes) const;

    std::string_view kind;
    platform::Value value;
};

}  // namespace velmor
