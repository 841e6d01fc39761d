#pragma once

#include <string>

/// The wording that the world boss screen and its popups share.
namespace velmor::ui::worldBossTexts {

inline constexpr int kTextOk = 3008;
inline constexpr int kTextRank = 3149;
inline constexpr int kTextMyRank = 3523;
inline constexpr int kTextName = 3527;
inline constexpr int kTextDamage = 3528;

/// Above ten thousand, the nearest number of ten-thousands: 15000 is "2W".
std::string damageText(double harm);

}  // namespace velmor::ui::worldBossTexts
