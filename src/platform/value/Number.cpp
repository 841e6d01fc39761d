/*
 * Converts between doubles, integers and text with a defined result for every input. Text is
 * trimmed and stripped of its sign first, then parsed whole or rejected as not-a-number.
 * Conversions to integers deal with values out of range before they cast, since such a cast is
 * undefined in C++.
 */
#include "platform/value/Number.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <limits>

#include "platform/value/Text.h"

namespace platform {
namespace {

constexpr double kTwoTo32 = 4294967296.0;
constexpr double kTwoTo63 = 9223372036854775808.0;
constexpr double kLargestPlainNumber = 1e21;
constexpr double kNotANumber = std::numeric_limits<double>::quiet_NaN();

double parseUnsigned(std::string_view text) {
    auto format = std::chars_format::general;
    // from_chars reads hexadecimal digits but not their prefix.
    if (text.starts_with("0x") || text.starts_with("0X")) {
        text.remove_prefix(2);
        format = std::chars_format::hex;
    }
    // from_chars would also take a second sign, "inf" and "nan".
    if (text.empty() || text.find_first_of("+-iInN") == 0) return kNotANumber;
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, format);
    // The whole text must be used up, so "12px" is not-a-number, as is a number outside the range
    // of double.
    return error == std::errc{} && end == text.data() + text.size() ? number : kNotANumber;
}

}  // namespace

int toInt(double number) {
    if (!std::isfinite(number)) return 0;
    // The remainder fits 64 bits, and narrowing keeps the low 32: 4294967295 becomes -1.
    return static_cast<int>(static_cast<std::int64_t>(std::fmod(number, kTwoTo32)));
}

std::int64_t toInt64(double number) {
    if (std::isnan(number)) return 0;
    if (number >= kTwoTo63) return std::numeric_limits<std::int64_t>::max();
    if (number <= -kTwoTo63) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(number);
}

double roundHalfUp(double number) {
    const double below = std::floor(number);
    // For -2.5 the floor is -3 and the difference 0.5, which gives -2. Adding 0.5 before the floor
    // could round up a number just below a half.
    return number - below >= 0.5 ? below + 1 : below;
}

double parseNumber(std::string_view text) {
    text = trim(text);
    if (text.empty()) return 0;
    const bool negative = text.front() == '-';
    if (negative || text.front() == '+') text.remove_prefix(1);
    return negative ? -parseUnsigned(text) : parseUnsigned(text);
}

std::string numberText(double number) {
    if (std::isnan(number)) return "NaN";
    if (std::isinf(number)) return number > 0 ? "Infinity" : "-Infinity";
    // Covers negative zero, which would otherwise be written with its sign.
    if (number == 0) return "0";
    if (number == std::trunc(number) && std::abs(number) < kLargestPlainNumber) return fmt::format("{:.0f}", number);
    return fmt::format("{}", number);
}

}  // namespace platform
