/*
 * Shows what a card gains by evolving and sends the request for it. Each build picks one of two
 * modes: a luck evolution, with fodder cards, a chance and a number of rocks to choose, or one
 * that lists the items needed. The presence of rocks_ records that choice, and the later steps
 * branch on it. The tab watches no values, so evolutionCard must be called again to show a changed
 * card, purse or fodder list.
 */
#include "velmor/ui/card/C_Evolution.h"

#include <algorithm>

#include "component/ButtonTheme.h"
#include "component/layout/LRBox.h"
#include "core/text/Langage.h"
#include "platform/value/Number.h"
#include "velmor/events/AlertEvent.h"
#include "velmor/module/role/RoleObj.h"
#include "velmor/ui/card/CardParts.h"
#include "velmor/ui/card/GrowthEvent.h"
#include "velmor/ui/cardList/CardChoice.h"
#include "velmor/ui/widget/Captions.h"
#include "velmor/ui/widget/CardQStar.h"
#include "velmor/ui/widget/CardThumb.h"
#include "velmor/ui/widget/ItemThumb.h"
#include "velmor/ui/widget/Trimmings.h"

namespace velmor::ui {
namespace {

constexpr int kTextChance = 3070;
constexpr int kTextLuckyRocks = 3071;
constexpr int kTextGold = 3074;
constexpr int kTextLevel = 3075;
constexpr int kTextMost = 3077;
constexpr int kTextItemsNeeded = 3078;
constexpr int kTextLastForm = 3305;
constexpr int kTextFodderEquipped = 3393;
constexpr int kTextAlreadyCertain = 3420;
constexpr int kTextBuyRocks = 3427;
constexpr int kTextEvolve = 7615;

constexpr double kDetailsWidth = 160;
constexpr double kStepButtonWidth = 74;
constexpr double kBadgeScale = 0.8;

}  // namespace

C_Evolution::C_Evolution(Ref<model::RoleObj> role, Ref<model::CardObj> card, model::CardObjList fodder, double w,
                         double h)
    : AnchorBox(w, h), role_(std::move(role)), card_(std::move(card)) {
    evolutionCard(std::move(fodder));
}

void C_Evolution::evolutionCard(model::CardObjList fodder) {
    // Stored before anything else, since isSetComplete and the fodder tile both count this list.
    cardList_ = std::move(fodder);
    removeChildAll();
    // Without the reset, a card that no longer evolves by luck would keep the rock row of the
    // previous build. It also drops the number of rocks chosen so far.
    rocks_.reset();
    if (card_->ConfigObj->EvolveCardId == 0 || !card_->EvoCardObj) {  // a last form keeps its old preview
        addChild(getTabNotice(kTextLastForm));
        return;
    }
    if (card_->IsNeedLuckEvo) {
        // The callback works out the chance for a given number of rocks with the fodder held at
        // that moment, whereas isSetComplete is judged once, here, and stays fixed until the next
        // build.
        rocks_.emplace([this](int rocks) { return card_->getEvoProbability(fodderCount(), rocks); }, isSetComplete());
    }
    const auto column = addChild(make<VBox>(8, HAlign::Center), kCentered);
    column->addChild(createForms());
    column->addChild(getDivider(kGrowthRowWidth));
    column->addChild(rocks_ ? createRockRow() : createItemRow());
    column->addChild(getDivider(kGrowthRowWidth));
    column->addChild(createBottomRow());
    // Fills the chance label from createForms and the count label from createRockRow, so both must
    // exist by now.
    if (rocks_) showRocks();
}

bool C_Evolution::isSetComplete() const {
    // Gold, level and copies must all suffice, and an exact match is enough: with 3 copies
    // required, 3 pass and 2 fail whatever the gold.
    const model::ConfigCardObj& definition = *card_->ConfigObj;
    return role_->Gold->Num >= definition.EvolveNeedGold && card_->Level >= definition.Level &&
           fodderCount() >= card_->EvolutionCardCount;
}

Ref<Control> C_Evolution::createForms() {
    // The dereference relies on evolutionCard having returned early for a card without a next
    // form.
    const model::CardObj& next = *card_->EvoCardObj;
    const auto details = make<VBox>(6);
    details->addChild(getHpGain(*card_, next));
    details->addChild(getAttackGain(*card_, next));
    if (rocks_) {
        chance_ = getLabel({}, kValueFont);
        chance_->setName("chance");
        details->addChild(make<LRBox>(kDetailsWidth, getLabel(captioned(kTextChance), kCaptionFont), chance_));
    }

    const auto row = make<HBox>(35, VAlign::Bottom);
    row->addChild(getCardColumn(card_->ConfigObj));
    row->addChild(getProgressPanel(details, 112));
    row->addChild(getCardColumn(next.ConfigObj));
    return row;
}

Ref<Control> C_Evolution::createRockRow() {
    const auto row = make<HBox>(12, VAlign::Middle, 0, 104);
    row->addChild(getLabel(tr(kTextLuckyRocks), kCaptionFont));
    const auto box = row->addChild(getFramedBox(150, 92));
    box->addChild(make<ItemThumb>(card_->EvoNeedItemObj), {.left = 8, .verticalCenter = 0});
    rockCount_ = box->addChild(getLabel({}, "g_font1030_l"), {.horizontalCenter = 42, .verticalCenter = 0});
    rockCount_->setName("rocks");

    const auto takeBack = [this] {
        rocks_->remove();
        showRocks();
    };
    // Adding is limited by the stock, which is read afresh at each press. The notice that comes
    // back says whether showRocks must also explain something; taking a rock back has none to
    // give.
    const auto add = [this] { showRocks(rocks_->add(rocksOwned())); };
    const auto addMost = [this] { showRocks(rocks_->addMost(rocksOwned())); };
    row->addChild(getStepButton(Step::down, "luckySub_btn", owned(takeBack), kStepButtonWidth));
    row->addChild(getStepButton(Step::up, "luckyAdd_btn", owned(add), kStepButtonWidth));
    row->addChild(getButton(tr(kTextMost), "luckyMax_btn", owned(addMost), ButtonTheme::buttonB));
    return row;
}

Ref<Control> C_Evolution::createItemRow() const {
    const auto row = make<HBox>(20, VAlign::Middle);
    row->addChild(getLabel(tr(kTextItemsNeeded) + ":", kCaptionFont));
    for (const auto& [stack, needed] : card_->EvoNeedItemList) {
        const auto entry = row->addChild(make<VBox>(4, HAlign::Center));
        entry->addChild(make<ItemThumb>(stack));
        // An item the role does not hold may come as a null stack, which counts as 0: with 5
        // needed, the label gets 0 and 5.
        entry->addChild(getAmountLabel(stack ? stack->Num.get() : 0, needed));
    }
    return row;
}

Ref<Control> C_Evolution::createBottomRow() {
    const model::ConfigCardObj& definition = *card_->ConfigObj;
    const auto needs = make<HBox>(40, VAlign::Middle, 0, 86);
    const auto lines = needs->addChild(make<VBox>(6));
    lines->addChild(getAmountLine(tr(kTextGold) + ":", role_->Gold->Num, definition.EvolveNeedGold));
    lines->addChild(getAmountLine(tr(kTextLevel) + ":", card_->Level, definition.Level));
    if (rocks_) needs->addChild(createFodderTile());
    return make<LRBox>(kGrowthRowWidth, needs,
                       getButton(tr(kTextEvolve), "evo_btn", owned(&C_Evolution::evolve), ButtonTheme::buttonK), 20);
}

Ref<Control> C_Evolution::createFodderTile() const {
    const auto row = make<HBox>(8, VAlign::Middle);
    const auto tile = row->addChild(make<AnchorBox>(BaseThumb::kSize, BaseThumb::kSize));
    tile->addChild(make<CardThumb>(card_, CardThumbOptions{.isShowVocation = false}));
    if (const auto& required = card_->EvolutionCardConfigObj) {
        const auto badge = make<CardQStar>(required);
        badge->setScale(kBadgeScale);
        badge->setTouchable(false);
        tile->addChild(badge, {.horizontalCenter = 0, .bottom = -10});
    }
    // Gives the whole number of copies held, which may exceed the need: 5 held for 3 needed is
    // shown as such, though evolve sends 3.
    row->addChild(getAmountLabel(fodderCount(), card_->EvolutionCardCount))->setName("copies");
    return row;
}

int C_Evolution::rocksOwned() const {
    return card_->EvoNeedItemObj ? toInt(card_->EvoNeedItemObj->Num) : 0;
}

void C_Evolution::showRocks(LuckyRocks::Notice notice) {
    // The labels are refreshed before any notice is raised, so the numbers behind a tip or alert
    // are current.
    rockCount_->setText(std::to_string(rocks_->itemNum()));
    chance_->setText(rocks_->chanceText());
    if (notice == LuckyRocks::Notice::alreadyCertain) {
        raiseTip(*this, tr(kTextAlreadyCertain));
    } else if (notice == LuckyRocks::Notice::needsRocks && card_->EvoNeedItemObj) {
        const model::ConfigItemObj& rock = *card_->EvoNeedItemObj->ConfigObj;
        // The alert carries the rock's BaseId along with its name, so it needs the item's
        // definition; without an item no alert is raised.
        raiseAlert(*this, {AlertEvent::GO_MALL, tr(kTextBuyRocks, tr(rock.Name)), rock.BaseId});
    }
}

void C_Evolution::evolve() {
    // An item evolution sends the card's id alone, with no fodder or rocks.
    if (!rocks_) return bubble(GrowthEvent::EVOLUTION, {.cardId = card_->Id});

    // Takes no more copies than needed and no more than held: 3 needed and 5 held gives 3, while 3
    // needed and 2 held gives 2. The upper bound also keeps the iterator range below inside the
    // list.
    const int count = std::clamp(card_->EvolutionCardCount, 0, fodderCount());
    const model::CardObjList fodder(cardList_.begin(), cardList_.begin() + count);
    // Looks just at the cards about to be sent, so an equipped card further down the list does not
    // block the evolution. One equipped card among them stops the whole request.
    if (std::ranges::any_of(fodder, &model::CardObj::isHasEquip)) {
        return raiseTip(*this, tr(kTextFodderEquipped));
    }
    bubble(GrowthEvent::EVOLUTION, {card_->Id, idsOf(fodder), rocks_->itemNum()});
}

}  // namespace velmor::ui
