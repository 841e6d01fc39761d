/*
 * Shows the target card ringed by the chosen fodder, with its stats, the gains to expect and the
 * price. setFodder() does the whole calculation from the target's present state and redraws
 * everything but the bar's range, which setBarRange() sets from the target's experience row.
 * playFinish() moves that range to the new state, runs the ring's effect and then recalculates
 * with empty slots.
 */
#include "velmor/ui/card/C_Upgrade_Avatar.h"

#include "core/text/Langage.h"
#include "platform/value/Number.h"
#include "velmor/module/staticData/ConfigExpObj.h"
#include "velmor/ui/card/CardParts.h"
#include "velmor/ui/widget/Captions.h"
#include "velmor/ui/widget/CardAvatar.h"
#include "velmor/ui/widget/CardThumb.h"
#include "velmor/ui/widget/ExpProessBar.h"
#include "velmor/ui/widget/FodderRing.h"
#include "velmor/ui/widget/GainLabel.h"

namespace velmor::ui {
namespace {

constexpr int kTextLevel = 3018;
constexpr double kBarWidth = 160;
constexpr double kEffectFadeSeconds = 0.3;

}  // namespace

C_Upgrade_Avatar::C_Upgrade_Avatar(Ref<model::CardObj> target)
    : AnchorBox(FodderRing::kWidth, FodderRing::kHeight), target_(std::move(target)) {
    addRing();
    addCorners();
    // Needs the ring, the bar and the labels, so it follows both builders; the empty list fills in
    // the target's own stats.
    setFodder({});
    // Redraws the level whenever it changes, without a gain, since the planned one was measured
    // from the old level.
    watch(target_->Level, [this] { drawLevel(0); });
}

void C_Upgrade_Avatar::addRing() {
    bar_ = make<ExpProessBar>(0, 0, 0, 0, kBarWidth);
    setBarRange();
    const auto face = make<CardAvatar>(target_->ConfigObj);
    ring_ = addChild(make<FodderRing>(face, face->getCenterPoint(), bar_));
}

void C_Upgrade_Avatar::addCorners() {
    const auto heading = addChild(make<VBox>(2), {.left = 4, .top = 10});
    heading->addChild(getLabel(tr(target_->ConfigObj->Name), kHeadingFont));
    level_ = addStat(*heading, {});

    const auto stats = addChild(make<VBox>(4), {.left = 4, .bottom = 12});
    hp_ = addStat(*stats, "icon_hp");
    attack_ = addStat(*stats, attackIconOf(*target_->ConfigObj));

    const auto price = addChild(make<HBox>(4, VAlign::Middle), {.right = 10, .bottom = 12});
    price->addChild(getImage("icon_gold"));
    gold_ = price->addChild(getLabel({}, kValueFont));
    gold_->setName("price");
}

C_Upgrade_Avatar::Stat C_Upgrade_Avatar::addStat(GSpriteUI& column, std::string_view icon) {
    const auto line = column.addChild(make<HBox>(4, VAlign::Middle));
    if (!icon.empty()) line->addChild(getImage(icon));
    return {line->addChild(getLabel({}, kValueFont)), line->addChild(make<GainLabel>())};
}

void C_Upgrade_Avatar::setFodder(const model::CardObjList& fodder) {
    std::vector<Ref<BaseThumb>> tiles;
    double exp = 0;
    double gold = 0;
    for (const auto& card : fodder) {
        tiles.push_back(make<CardThumb>(card));
        exp += card->AwardExp;
        gold += card->DevourGold;
    }
    ring_->setFodder(std::move(tiles));
    // Cards that bring no experience show no price, even if they carry a DevourGold.
    gold_->setText(numberText(exp == 0 ? 0 : gold));

    // A target at its maximum level gains nothing. Otherwise, with 500 held and cards worth 120
    // and 80, the plan is 700, and the level, HP and attack gains are the attributes at 700 less
    // the present ones.
    const double plannedExp = target_->Exp + (target_->isMaxLevel ? 0 : exp);
    const model::CardAttributes planned = target_->getBasicAttributes(plannedExp);
    drawLevel(planned.level - target_->Level);
    hp_.value->setText(std::to_string(target_->BCombatObj.HP));
    hp_.gain->setGain(planned.hp - target_->BCombatObj.HP);
    attack_.value->setText(std::to_string(target_->Attack));
    attack_.gain->setGain(planned.attack - target_->Attack);
    bar_->setTargetValue(toInt(plannedExp));
}

void C_Upgrade_Avatar::drawLevel(int gain) {
    level_.value->setText(tr(kTextLevel) + outOf(target_->Level, target_->ConfigObj->Level));
    level_.gain->setGain(gain);
}

// The bar spans the present level only. With a CardTotalExp of 1000 and a CardExp of 400 it runs
// from 1000 to 1400, so 1100 fills a quarter. Without a row the range is 0 to 0.
void C_Upgrade_Avatar::setBarRange() {
    const auto& row = target_->ExpObj;
    bar_->minimum = row ? row->CardTotalExp : 0;
    bar_->maximum = row ? row->CardTotalExp + row->CardExp : 0;
    bar_->value = toInt(target_->Exp);
}

void C_Upgrade_Avatar::playFinish(const Callback<>& onFinished) {
    // The range is read anew before the effect starts, because the target may have passed into
    // another level's row since the bar was last set.
    setBarRange();
    bar_->update();
    const auto finish = [this, onFinished] {
        setFodder({});
        onFinished();
    };
    ring_->playFinish(owned(finish), kEffectFadeSeconds);
}

}  // namespace velmor::ui
