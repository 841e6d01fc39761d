/*
 * Turns numbers into display text, either with fixed decimals or with separators between groups of
 * digits. Both grouping functions print plain digits first and let `grouped` insert the
 * separators.
 */
#include "core/utils/FromatNumber.h"

#include <fmt/format.h>

#include <cmath>

#include "platform/value/Number.h"

namespace velmor::FromatNumber {
namespace {

/// Puts `separator(n)` in front of the last n + 1 groups of `width` digits.
template <class Separator>
std::string grouped(std::string digits, size_t width, Separator separator) {
    const size_t sign = digits.starts_with('-') ? 1 : 0;
    size_t place = 0;
    // Working from the right keeps the remaining positions valid after an insertion: "1234567" by
    // threes becomes "1234,567", then "1,234,567". Counting the sign in the limit keeps "-123"
    // from becoming "-,123".
    for (size_t end = digits.size(); end > width + sign; end -= width) digits.insert(end - width, separator(place++));
    return digits;
}

}  // namespace

std::string radix(double number, int decimals) {
    // Rounding comes before formatting, which by itself would print the exact tie 0.25 as "0.2".
    const double scale = std::pow(10.0, decimals);
    return fmt::format("{:.{}f}", platform::roundHalfUp(number * scale) / scale, decimals);
}

std::string zh_cn(double number) {
    const double whole = std::trunc(number);
    // Also catches -0.5, whose whole part is a negative zero and would print as "-0".
    if (whole == 0) return "0";
    return grouped(fmt::format("{:.0f}", whole), 3, [](size_t) { return ","; });
}

std::string doMoney(int64_t number, const std::vector<std::string>& units) {
    constexpr int64_t kTenThousand = 10'000;
    constexpr int64_t kHundredMillion = kTenThousand * kTenThousand;
    const auto unit = [&](size_t place) { return place < units.size() ? units[place] : std::string(); };

    const size_t largest = number >= kHundredMillion ? 1 : 0;
    const int64_t largestValue = largest == 1 ? kHundredMillion : kTenThousand;
    if (number >= largestValue && number % largestValue == 0) {
        // The division has dropped the lower groups, so units shift up: 1,234,500,000,000 becomes
        // 12345, printed as "1", units[2], "2345", units[1]. A unit missing from the list is left
        // empty.
        const auto higherUnit = [&](size_t place) { return unit(largest + 1 + place); };
        return grouped(std::to_string(number / largestValue), 4, higherUnit) + unit(largest);
    }
    return grouped(std::to_string(number), 4, unit);
}

}  // namespace velmor::FromatNumber
