#pragma once

#include <array>
#include <cstdint>

namespace velmor::ui::QualityColorUtil {

/// The 0xRRGGBB in which names of that grade are written; black for what is no grade.
constexpr std::uint32_t getColor(int grade) {
    constexpr std::array<std::uint32_t, 6> kColors{0x949494, 0x949494, 0x1DA64A, 0x2A64DA, 0xCD35DB, 0xED671F};
    return grade >= 0 && grade < static_cast<int>(kColors.size()) ? kColors[static_cast<std::size_t>(grade)] : 0x000000;
}

}  // namespace velmor::ui::QualityColorUtil
