/*
 * Lets the player tick cards to devour, by hand or through the auto-select box, and sends the
 * request for them. The list's change callback leads to onTicksChanged(), which corrects the
 * ticks; take() then stores them in taken_ and dispatches SELECT. Corrections to the list trigger
 * the same callback, so taken_ has to match the intended ticks before or after each one for the
 * echo to stop there. With no fodder at all only a notice is built, and list_ stays null.
 */
#include "velmor/ui/card/C_UpgradeCardList.h"

#include <set>

#include "component/ButtonTheme.h"
#include "core/text/Langage.h"
#include "platform/controls/Check.h"
#include "velmor/events/AlertEvent.h"
#include "velmor/ui/card/CardParts.h"
#include "velmor/ui/card/GrowthEvent.h"
#include "velmor/ui/cardList/CardChoice.h"
#include "velmor/ui/widget/CardListAllItem.h"
#include "velmor/ui/widget/Trimmings.h"

namespace velmor::ui {
namespace {

constexpr int kTextUpgrade = 3024;
constexpr int kTextTooMany = 3221;
constexpr int kTextAutoSelect = 3239;
constexpr int kTextNoFodder = 3286;
constexpr int kTextAtMaxLevel = 3389;
constexpr int kTextMustEvolve = 3390;

constexpr Size kColumnSize{250, 420};
// Leaves 420 - 350 = 70 at the foot of the column for the box and the button.
constexpr double kListHeight = 350;
constexpr double kRowHeight = 90;

class C_UpgradeCardListItem : public CardListAllItem {
public:
    C_UpgradeCardListItem() : CardListAllItem(kColumnSize.width, kRowHeight) {
        const auto line = infoArea().addChild(make<HBox>(4, VAlign::Middle));
        line->addChild(getImage("icon_exp"));
        exp_ = line->addChild(getLabel({}, kValueFont));
    }

private:
    void drawItem(const Ref<model::CardObj>& card) override {
        CardListAllItem::drawItem(card);
        exp_->setText(std::to_string(card->AwardExp));
    }

    Ref<GLabel> exp_;
};

}  // namespace

C_UpgradeCardList::C_UpgradeCardList(Ref<model::CardObj> target, const model::CardObjList& fodder)
    : AnchorBox(kColumnSize.width, kColumnSize.height), target_(std::move(target)) {
    if (fodder.empty()) {
        addChild(getTabNotice(kTextNoFodder));
        return;
    }
    addList(fodder);
    addControls();
}

void C_UpgradeCardList::addList(const model::CardObjList& fodder) {
    list_ = addChild(make<VelmorList<model::CardObj>>(kColumnSize.width, kListHeight,
                                                      VelmorListOptions{.isMultipleSelection = true}));
    list().setName("fodder");
    list().setRowType<C_UpgradeCardListItem>();
    list_->setDataProvider(fodder);
    list().onChange(owned(&C_UpgradeCardList::onTicksChanged));
}

void C_UpgradeCardList::addControls() {
    autoSelect_ = getCheck("check_btn", tr(kTextAutoSelect), false, owned(&C_UpgradeCardList::onAutoSelectChanged));
    addChild(autoSelect_, {.left = 0, .bottom = 13});
    addChild(getButton(tr(kTextUpgrade), "devour_btn", owned(&C_UpgradeCardList::devour), ButtonTheme::buttonK),
             {.right = 0, .bottom = 0});
}

// Receives ticks made by hand, by auto-select and by this class's own corrections. When it has
// settled, the list's ticks equal taken_.
void C_UpgradeCardList::onTicksChanged(const Ref<model::CardObj>& changed) {
    const auto ticked = list().selectedItems();
    if (ticked == taken_) return;  // the corrections below come back here
    if (target_->isMaxLevel) {
        // Emptied before the list is, so that the callback from clearSelection() finds both equal
        // and returns.
        taken_.clear();
        list().clearSelection();
        showMaxLevelTip();
    } else if (ticked.size() > kMostChosen) {
        // taken_ still holds the choice from before this tick, so taking back the changed card
        // restores it and the callback stops at the comparison above.
        list().setSelected(list().indexOf(changed), false);
        raiseTip(*this, tr(kTextTooMany));
    } else {
        take(ticked);
    }
}

void C_UpgradeCardList::take(model::CardObjList ticked) {
    // A non-zero result is how many cards to keep from the front. With five ticked and a result of
    // 3, the last two lose their ticks; 0 keeps them all.
    if (const std::size_t enough = fodderToMaxLevel(*target_, ticked)) {
        ticked.resize(enough);
        raiseTip(*this, tr(kTextAtMaxLevel));
    }
    // Stored before the list is corrected, or the callback would take the shortened choice a
    // second time and dispatch it twice.
    taken_ = std::move(ticked);
    list().setSelectedItems(taken_);
    dispatch(SELECT, taken_);
}

void C_UpgradeCardList::onAutoSelectChanged(bool isTicked) {
    if (target_->isMaxLevel) {
        // Clearing the box comes back here, and shows the tip then.
        isTicked ? autoSelect_->setSelected(false) : showMaxLevelTip();
    } else {
        // Clearing the box drops every tick, including those made by hand.
        isTicked ? autoSelect() : list().clearSelection();
    }
}

void C_UpgradeCardList::autoSelect() {
    const auto chosen = autoChoice(list().dataProvider());
    // Goes through onTicksChanged() like ticks made by hand, so the limits there apply to the
    // automatic choice too.
    list().setSelectedItems(chosen);
    if (!chosen.empty()) return list().scrollToIndex(list().indexOf(chosen.front()));
    autoSelect_->setSelected(false);
    showNothingToChoose(*this);
}

void C_UpgradeCardList::devour() {
    if (taken_.empty()) return;
    // The ids are copied here, before taken_ may be emptied below, so the request keeps the full
    // choice.
    const GrowthEvent::Devour request{target_->Id, idsOf(taken_)};
    // A devour sent at once spends the selection, so the button sends again only after a tick changes; the ticks
    // and the slots stay until the answer. A confirmed one may be sent again as it stands.
    if (!asksBeforeConsuming(taken_)) taken_.clear();
    confirmConsuming(*this, taken_, owned([this, request] { bubble(GrowthEvent::UPGRADE_CARD, request); }));
}

void C_UpgradeCardList::upgradeFinish(const model::CardObjList& fodder) {
    // A tab built without fodder has a notice and no list.
    if (!list_) return;
    // Emptied first so that clearing the ticks dispatches no SELECT; the preview has already
    // emptied its own slots by then.
    taken_.clear();
    list().clearSelection();
    // Cards are matched by their Ref and not by Id. Rows are only removed: a card in fodder that
    // the list lacks is not added.
    const std::set kept(fodder.begin(), fodder.end());
    for (const auto& card : list().dataProvider()) {
        if (!kept.contains(card)) list().removeItem(card);
    }
    rearmAutoSelect(*autoSelect_);
}

void C_UpgradeCardList::showMaxLevelTip() {
    // A card at its maximum level that has a next evolution is told to evolve; otherwise the
    // maximum is final.
    raiseTip(*this, tr(target_->ConfigObj->EvolveCardId != 0 ? kTextMustEvolve : kTextAtMaxLevel));
}

}  // namespace velmor::ui
