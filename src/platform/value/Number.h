#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

/// Cuts toward zero and wraps at 32 bits; not-a-number and the infinities give 0. Use it in place of a cast.
int toInt(double number);
/// Cuts toward zero and saturates; not-a-number gives 0.
std::int64_t toInt64(double number);
/// Rounds to the nearest whole number, halves toward +infinity.
double roundHalfUp(double number);

/// Reads a decimal or "0x" number with blanks around it. Blank text is 0, anything else not-a-number.
double parseNumber(std::string_view text);
inline int parseInt(std::string_view text) {
    return toInt(parseNumber(text));
}
/// The shortest text that reads back as `number`; whole numbers have no point.
std::string numberText(double number);

}  // namespace platform
