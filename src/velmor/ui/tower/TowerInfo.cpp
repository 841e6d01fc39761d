/*
 * Shows the figures of one floor in a column and turns its two buttons into requests. show()
 * stores the floor and its cleared levels, and drawRows() writes the four changing rows from them;
 * a change of the day's reset count redraws them as well. The button handlers first turn down what
 * makes no sense, with a tip, and then bubble an event of the Tower screen. Nothing here changes
 * the progress itself.
 */
#include "velmor/ui/tower/TowerInfo.h"

#include <fmt/format.h>

#include "component/ButtonTheme.h"
#include "component/ComponentFactory.h"
#include "component/layout/VBox.h"
#include "core/text/Langage.h"
#include "velmor/Config.h"
#include "velmor/events/AlertEvent.h"
#include "velmor/module/role/RoleObj.h"
#include "velmor/module/staticData/CoefObj.h"
#include "velmor/module/user/DayObj.h"
#include "velmor/ui/base/WindowParts.h"
#include "velmor/ui/tower/Tower.h"
#include "velmor/ui/widget/Captions.h"
#include "velmor/ui/widget/LabelHbox.h"
#include "velmor/ui/widget/RoleBaseInfo.h"

namespace velmor::ui {
namespace {

constexpr int kTextFloor = 3170;
constexpr int kTextLevel = 3171;
constexpr int kTextRecord = 3172;
constexpr int kTextPower = 3173;
constexpr int kTextLives = 3174;
constexpr int kTextFloorAndLevel = 3176;
constexpr int kTextResets = 3226;
constexpr int kTextResetPrice = 3227;
constexpr int kTextSweep = 3228;
constexpr int kTextReset = 3229;
constexpr int kTextNothingToReset = 3315;
constexpr int kTextFree = 3316;
constexpr int kTextFloorCleared = 3375;
constexpr int kTextNothingToSweep = 3376;
constexpr int kTextPayForReset = 3400;
constexpr int kTextDiamonds = 7483;

/// `Param1` is the resets of a day, `Param2` how many of them are free.
Ref<model::CoefObj> resetRule() {
    return Config::getCoefConfig("Tower_ResetNum");
}

// A row made without a value gets its text later, from drawRows().
Ref<LabelHbox> makeRow(int caption, std::string value = {}) {
    return make<LabelHbox>(captioned(caption), std::move(value), "g_font1046_l");
}

}  // namespace

TowerInfo::TowerInfo(Ref<const TowerArgs> tower) : AnchorBox(kSize.width, kSize.height), tower_(std::move(tower)) {
    const model::RoleObj& role = *tower_->role;
    addChild(getWindowFrame(kSize.width, kSize.height));
    const auto column = addChild(make<VBox>(15, HAlign::Center), kCentered);
    floorRow_ = column->addChild(makeRow(kTextFloor));
    levelRow_ = column->addChild(makeRow(kTextLevel));
    column->addChild(makeRow(kTextPower, std::to_string(role.Combat)));
    column->addChild(makeRow(kTextLives, livesText()));
    column->addChild(createRecord());
    priceRow_ = column->addChild(makeRow(kTextResetPrice));
    resetsRow_ = column->addChild(makeRow(kTextResets));
    column->addChild(getScale9Image("line_1", {34, 0, 1, 4}, 240));
    column->addChild(getButton(tr(kTextSweep), "sd_btn", owned(&TowerInfo::askSweep), ButtonTheme::buttonB));
    column->addChild(getButton(tr(kTextReset), "cz_btn", owned(&TowerInfo::askReset), ButtonTheme::buttonB));
    column->addChild(make<RoleBaseInfo>(role, std::vector{RoleBaseInfo::GOLD, RoleBaseInfo::MONEY}));

    watch(role.dayObj->resetCount, &TowerInfo::drawRows);
    watch(role.dayObj->resurgenceCount, &TowerInfo::drawRows);
}

std::string TowerInfo::livesText() const {
    const int lifeNum = Config::getCoefConfig("Tower_LifeNum")->Param1;
    // Fights can still be bought once the allowance is used up, so the count may pass it and the
    // rest is held at 0: 7 used of 5 gives 0, not -2.
    return outOf(std::max(lifeNum - tower_->role->dayObj->resurgenceCount, 0), lifeNum);
}

Ref<Control> TowerInfo::createRecord() const {
    const model::TowerState& state = tower_->state;
    const auto plate = make<AnchorBox>();
    plate->addChild(getImage("bar_12"));
    const std::string record = tr(kTextFloorAndLevel, state.recordFloor(), state.maxLevel);
    plate->addChild(getLabel(captioned(kTextRecord, record), "g_font1056_l"), kCentered);
    return plate;
}

void TowerInfo::show(int floor, int level) {
    floor_ = floor;
    level_ = level;
    drawRows();
}

void TowerInfo::drawRows() {
    floorRow_->valueLabel().setText(outOf(floor_, static_cast<int>(tower_->state.towerArr.size())));
    levelRow_->valueLabel().setText(outOf(level_, Config::TrainTotalLevel));
    priceRow_->valueLabel().setText(isResetFree() ? tr(kTextFree) : std::to_string(resetPrice()) + tr(kTextDiamonds));
    resetsRow_->valueLabel().setText(outOf(tower_->role->dayObj->resetCount, resetRule()->Param1));
}

bool TowerInfo::isResetFree() const {
    // The free resets come first. With Param2 at 1, a reset is free while resetCount is 0 and has
    // a price from the second one on.
    return tower_->role->dayObj->resetCount < resetRule()->Param2;
}

int TowerInfo::resetPrice() const {
    // Floors count from 1 and the prices from 0, so floor 3 reads entry 2.
    return tower_->state.towerMoenyArr.at(floor_ - 1);
}

void TowerInfo::askReset() {
    // At the foot of the floor a reset would be spent for nothing.
    if (level_ == 0) return raiseTip(*this, tr(kTextNothingToReset));
    const auto reset = [this] { bubble(Tower::ASK_RESET_FLOOR, floor_); };
    if (isResetFree()) return reset();
    // Only a reset with a price asks first. The lambda reads floor_ when it runs, so the event
    // names the floor shown at the moment of the answer.
    raiseAlert(*this, {.kind = AlertEvent::WHETHER, .text = tr(kTextPayForReset, resetPrice()), .onYes = owned(reset)});
}

void TowerInfo::askSweep() {
    if (level_ >= Config::TrainTotalLevel) return raiseTip(*this, tr(kTextFloorCleared));
    const int currMaxLevel = tower_->state.sweepLimit(floor_);
    const auto next = tower_->levelAt(floor_, level_ + 1);
    // A level that the table lacks is treated like a limit already reached. Past this check `next`
    // is set and the count below is at least 1.
    if (!next || level_ >= currMaxLevel) return raiseTip(*this, tr(kTextNothingToSweep));
    // With 4 levels cleared and a limit of 9, this carries the tower id of level 5 and a count of
    // 5, for levels 5 to 9.
    bubble(Tower::WIPE_OUT, {next->BaseId, currMaxLevel - level_});
}

}  // namespace velmor::ui
