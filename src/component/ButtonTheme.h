#pragma once

#include <string_view>

/// The theme's button styles.
namespace velmor::ButtonTheme {

inline constexpr std::string_view buttonA = "buttonA";
inline constexpr std::string_view buttonB = "buttonB";  ///< The common text button.
inline constexpr std::string_view buttonC = "buttonC";  ///< A page arrow, in its picture's size.
inline constexpr std::string_view buttonD = "buttonD";  ///< A filter tab.
inline constexpr std::string_view buttonE = "buttonE";  ///< A screen's close button, in its picture's size.
inline constexpr std::string_view buttonF = "buttonF";
inline constexpr std::string_view buttonG = "buttonG";  ///< A tab.
inline constexpr std::string_view buttonH = "buttonH";  ///< A small tab.
inline constexpr std::string_view buttonJ = "buttonJ";  ///< A button of the circle menu.
inline constexpr std::string_view buttonK = "buttonK";  ///< The highlighted button: buy, top up, join.
inline constexpr std::string_view buttonL = "buttonL";  ///< A tab of the VIP screen.
inline constexpr std::string_view buttonR = "buttonR";  ///< The channel's login button.

}  // namespace velmor::ButtonTheme
