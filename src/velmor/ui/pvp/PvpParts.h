#pragma once

#include "component/ComponentFactory.h"
#include "component/layout/HBox.h"

/// Texts and small parts that several of the modes show.
namespace velmor::ui {

inline constexpr int kTextChallenge = 3150;
inline constexpr int kTextPower = 3173;
inline constexpr int kTextRank = 3179;
inline constexpr int kTextTriesLeft = 3185;
inline constexpr int kTextHonourAMinute = 3197;

inline constexpr char kCaptionStyle[] = "g_font1007_l";
inline constexpr char kValueStyle[] = "g_font1008_l";
/// Draws the digit pictures of a place together.
inline constexpr double kDigitGap = -4;
inline constexpr double kSecond = 1000;

/// A row that begins with the caption as its text stands.
Ref<HBox> getCaptionLine(int captionId);
/// The plate of a room, a seat row or the reserve.
Ref<Scale9Image> getPlate(Size size);
Ref<GButton> getActionButton(int textId, std::string name, ButtonHandler onTrigger);

}  // namespace velmor::ui
