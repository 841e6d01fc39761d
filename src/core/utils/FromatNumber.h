#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// Texts of numbers.
namespace velmor::FromatNumber {

/// With exactly `decimals` decimals, halves going up: 0.25 gives "0.3" and 5 gives "5.0".
std::string radix(double number, int decimals);

/// The whole part, grouped by threes: "1,234,567".
std::string zh_cn(double number);

/// Grouped by fours, with `units[0]` after the ten-thousands and `units[1]` after the hundred-millions. A round
/// number ends with its largest unit.
std::string doMoney(int64_t number, const std::vector<std::string>& units);

}  // namespace velmor::FromatNumber
