#pragma once

#include "component/ComponentFactory.h"
#include "component/layout/AnchorBox.h"
#include "component/layout/HBox.h"
#include "component/layout/VBox.h"
#include "velmor/module/card/CardObj.h"

/// The pieces from which the growth tabs and the handbook are put together.
namespace velmor::ui {

inline constexpr std::string_view kHeadingFont = "g_font1000_l";
inline constexpr std::string_view kCaptionFont = "g_font1007_l";
inline constexpr std::string_view kValueFont = "g_font1008_l";
inline constexpr std::string_view kAsideFont = "g_font1048_l";
/// Of the dividers between a tab's rows, and of the rows themselves.
inline constexpr double kGrowthRowWidth = 640;

bool attacksPhysically(const model::ConfigCardObj& definition);
std::string_view attackIconOf(const model::ConfigCardObj& definition);

/// Name, stars and face.
Ref<VBox> getCardColumn(const Ref<model::ConfigCardObj>& definition);
/// An icon with a value after it.
Ref<HBox> getIconValue(std::string_view icon, std::string value);
/// Opens the buff skill's detail popup.
Ref<GButton> getBuffIcon(const model::BuffSkillObj& skill, double size);
/// Wrapped at words.
Ref<GLabel> getParagraph(std::string text, std::string_view cid, double w, double lineGap = 0, double h = 0);
Ref<AnchorBox> getFramedBox(double w, double h);
/// Three arrows over a framed box that holds `details`.
Ref<VBox> getProgressPanel(const Ref<Control>& details, double h);
/// What a tab shows, alone and centred, in place of what the card cannot do.
Ref<Control> getTabNotice(int textId);

/// What the next form adds to the card's HP, and to its attack.
Ref<HBox> getHpGain(const model::CardObj& card, const model::CardObj& next);
Ref<HBox> getAttackGain(const model::CardObj& card, const model::CardObj& next);

/// "held/needed", in red while it falls short.
Ref<GLabel> getAmountLabel(double held, double needed);
/// The same after a caption.
Ref<HBox> getAmountLine(std::string caption, double held, double needed);

}  // namespace velmor::ui
