/*
 * Draws the damage of two camps as a single bar with a ball on the border between them. The
 * constructor builds the parts with empty labels, and `updateData` fills them from the boss as
 * often as it is called. Nothing is remembered between calls, so each one must be given the
 * complete state.
 */
#include "velmor/ui/everyDayAc/worldBoss/CampBar.h"

#include <cmath>

#include "component/layout/VBox.h"
#include "core/text/Langage.h"
#include "velmor/module/worldBoss/WorldBossObj.h"

namespace velmor::ui {
namespace {

constexpr int kTextCampDamage = 3526;
constexpr int kTextPlayers = 3529;

constexpr Size kSize{500, 34};
constexpr Rect kBarGrid{12, 4, 3, 25};
constexpr double kFlagWidth = 64;
// A flag column is 64 wide and starts 50 outside the bar, so it overlaps the bar's end by 14.
constexpr double kFlagOverhang = 50;

}  // namespace

CampBar::CampBar() : AnchorBox(kSize.width, kSize.height) {
    bar_ = addChild(getProgressBar());
    bar_->setSkins(getScale9Image("progressBar_red_middle", kBarGrid, kSize.width, kSize.height),
                   getScale9Image("progressBar_middle_5", kBarGrid, 10, kSize.height));
    addChild(getScale9Image("progressBar_front", {11, 13, 4, 6}, kSize.width, kSize.height));
    leftCount_ = addFlag("flag_9", "icon_camp_1", {.left = -kFlagOverhang, .top = -24});
    rightCount_ = addFlag("flag_10", "icon_camp_2", {.right = -kFlagOverhang, .top = -24});
    ball_ = addChild(getImage("icon_ball"));
    // With its pivot in the middle, the ball is centred on the point that `updateData` sets, not
    // hung from it by a corner.
    ball_->centerPivot();
    leftHarm_ = addChild(getLabel({}, "g_font1047_l"), {.left = 22, .verticalCenter = 0});
    rightHarm_ = addChild(getLabel({}, "g_font1047_l"), {.right = 22, .verticalCenter = 0});
}

Ref<GLabel> CampBar::addFlag(std::string_view flag, std::string_view emblem, const Anchors& place) {
    const auto column = addChild(make<VBox>(0, HAlign::Center, kFlagWidth), place);
    const auto cloth = column->addChild(make<AnchorBox>());
    cloth->addChild(getImage(flag));
    const auto sign = getImage(emblem);
    sign->setScale(0.8);
    cloth->addChild(sign, {.horizontalCenter = 0, .top = 10});
    return column->addChild(getLabel({}, "g_font1079_c"));
}

void CampBar::updateData(const model::WorldBossObj& boss) {
    // Adding as doubles avoids integer overflow and keeps the fraction in the division below.
    const double total = static_cast<double>(boss.camp_1_harm) + boss.camp_2_harm;
    // Damage of 300 against 100 gives 0.75, which puts the ball at 375 of 500. Before any damage
    // the share is 0, which avoids a division by zero and leaves the ball at the left end.
    const double share = total > 0 ? boss.camp_1_harm / total : 0;
    bar_->setValue(share);
    ball_->setPosition(std::floor(share * kSize.width), kSize.height / 2);
    leftHarm_->setText(tr(kTextCampDamage) + ":" + std::to_string(boss.camp_1_harm));
    rightHarm_->setText(tr(kTextCampDamage) + ":" + std::to_string(boss.camp_2_harm));
    leftCount_->setText(tr(kTextPlayers, boss.camp_1_count.get()));
    rightCount_->setText(tr(kTextPlayers, boss.camp_2_count.get()));
}

}  // namespace velmor::ui
