#pragma once

#include <array>

/// The fixed tables by which card definitions are read.
namespace velmor::model::CardConfig {

/// By quality: the colour grade and the filled stars.
inline constexpr std::array gradeConfig{1, 1, 1, 2, 2, 3, 3, 3, 3, 3, 4, 4, 4, 4, 4, 5, 5, 3, 3};
inline constexpr std::array qualityConfig{0, 0, 1, 1, 2, 1, 2, 3, 4, 5, 1, 2, 3, 4, 5, 1, 2, 6, 7};
/// By colour grade (0 for a quality beyond the table): all the stars of the row.
inline constexpr std::array qualityColorConfig{5, 1, 2, 5, 5, 2};

/// By vocation: the text ids of its name and of the row in which it fights best.
inline constexpr std::array vocationConfig{0, 6660, 3117, 6670, 6668, 3120, 3121, 3122, 3123, 3124, 3125, 3126};
inline constexpr std::array careerLayoutDic{0, 3031, 3031, 3032, 3032, 3032, 3033, 3032, 3032, 3033, 3031, 0};

/// 0 outside the table.
template <std::size_t Size>
constexpr int entry(const std::array<int, Size>& table, int index) {
    return index >= 0 && index < static_cast<int>(Size) ? table[static_cast<std::size_t>(index)] : 0;
}

}  // namespace velmor::model::CardConfig
