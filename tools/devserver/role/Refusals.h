#pragma once

/// The texts by which any service may refuse a call.
namespace devserver {

inline constexpr int kTextNoGold = 2015;
inline constexpr int kTextNoStamina = 2031;
inline constexpr int kTextNoDiamonds = 30701;
inline constexpr int kTextNoHonour = 30702;
inline constexpr int kTextNotAllowed = 30703;
inline constexpr int kTextLevelTooLow = 30704;
inline constexpr int kTextNoMoreToday = 30705;

}  // namespace devserver
