/*
 * Draws the piece in a ring of fodder with its level and experience. preview shows what a plan
 * would give without changing the piece. playFinish starts the ring's effect and at once sets bar
 * and level from the piece, which must already hold its new values; UPGRADE_FINISH follows when
 * the effect ends.
 */
#include "velmor/ui/equipUpgrade/EquipUpgradeAvatar.h"

#include <algorithm>

#include <fmt/format.h>

#include "component/ComponentFactory.h"
#include "component/layout/VBox.h"
#include "core/text/Langage.h"
#include "velmor/ui/detailInfo/DetailText.h"
#include "velmor/ui/widget/EquipThumb.h"
#include "velmor/ui/widget/ExpProessBar.h"
#include "velmor/ui/widget/FodderRing.h"

namespace velmor::ui {
namespace {

constexpr int kTextLevel = 3018;

constexpr double kBarWidth = 160;
constexpr double kNameWidth = 165;

}  // namespace

EquipUpgradeAvatar::EquipUpgradeAvatar(Ref<model::EquipObj> piece) : piece_(std::move(piece)) {
    // With TotalExp 100, UpgradeExp 50 and Exp 120, the bar runs from 100 to 150 and stands at
    // 120. The target equals the value, so no gain shows before the first preview.
    bar_ = make<ExpProessBar>(piece_->TotalExp, piece_->TotalExp + piece_->UpgradeExp, piece_->Exp, piece_->Exp,
                              kBarWidth);
    const auto tile = make<EquipThumb>(piece_);
    tile->setSize(BaseThumb::kSize, BaseThumb::kSize);
    ring_ = addChild(make<FodderRing>(tile, Point{BaseThumb::kSize / 2, BaseThumb::kSize / 2}, bar_));

    const auto heading = addChild(make<VBox>(4), {.left = 0, .top = 14});
    heading->addChild(getGradedName(piece_->ConfigObj->Name, piece_->ConfigObj->Quality, kNameWidth));
    level_ = heading->addChild(getLabel({}, "g_font1035_l"));
    showLevel(0);
}

void EquipUpgradeAvatar::preview(const model::UpgradePlan& plan) {
    std::vector<Ref<BaseThumb>> tiles;
    // The tiles are made anew for each plan and replace the former set, so a plan without fodder
    // empties the ring.
    for (const auto& fodder : plan.fodder) tiles.push_back(make<EquipThumb>(fodder));
    ring_->setFodder(std::move(tiles));
    bar_->setTargetValue(plan.exp);
    showLevel(plan.levelGain);
}

void EquipUpgradeAvatar::playFinish() {
    ring_->playFinish(owned([this] { bubble(UPGRADE_FINISH); }));
    bar_->minimum = piece_->TotalExp;
    bar_->maximum = piece_->TotalExp + piece_->UpgradeExp;
    bar_->value = piece_->Exp;
    bar_->update();
    level_->setText(levelText());  // the new level, without a suffix
}

std::string EquipUpgradeAvatar::levelText() const {
    return fmt::format("{}{}/{}", tr(kTextLevel), piece_->Level.get(), piece_->ConfigObj->MaxLevel);
}

void EquipUpgradeAvatar::showLevel(int gain) {
    // The gain is capped at the levels left: at 38 of 40 a gain of 5 reads (+2). At the top level,
    // or with no gain, the suffix is dropped.
    const int room = piece_->ConfigObj->MaxLevel - piece_->Level;
    level_->setText(levelText() + " " + (gain > 0 && room > 0 ? fmt::format("(+{})", std::min(gain, room)) : ""));
}

}  // namespace velmor::ui
