/*
 * Compares each new selection with the last accepted team, then either reports the difference or
 * puts the old ticks back. team_ changes only together with the UPDATE_CARD event, which keeps it
 * equal to what the grid was told. Taking a card down from outside also works through the list's
 * selection, so it meets the same rules as a tap.
 */
#include "velmor/ui/formation/SeletctUpgradeCard.h"

#include "component/ComponentFactory.h"
#include "component/layout/VBox.h"
#include "core/text/Langage.h"
#include "velmor/events/AlertEvent.h"
#include "velmor/module/formation/Lineup.h"
#include "velmor/module/item/ItemObj.h"
#include "velmor/module/role/RoleObj.h"
#include "velmor/ui/formation/EmbattlePopup.h"
#include "velmor/ui/widget/CardCombatBox.h"
#include "velmor/ui/widget/CardListAllItem.h"

namespace velmor::ui {
namespace {

using model::CardObj;

constexpr int kTextNoLeadership = 3047;
constexpr int kTextTeamFull = 3274;
constexpr int kTextCaptainStays = 3339;

constexpr double kWidth = 360;
constexpr double kListInset = 20;
constexpr double kRowHeight = 100;

// A row that adds the card's Leadership, HP and attack to the common card row. The figures are
// built without a card, and drawItem() supplies one.
class SeletctUpgradeCardItem : public CardListAllItem {
public:
    explicit SeletctUpgradeCardItem(double width) : CardListAllItem(width, kRowHeight) {
        const CardCombatInfo::Fields fields{
            {CardCombatInfo::LEADERSHIP}, {CardCombatInfo::HP}, {CardCombatInfo::ATTACK}};
        stats_ =
            infoArea().addChild(make<CardCombatInfoH>(nullptr, CardCombatInfo::ECOMBAT, fields, "g_font1012_l", 2));
    }

private:
    void drawItem(const Ref<CardObj>& card) override {
        CardListAllItem::drawItem(card);
        stats_->setCardObj(card);
    }

    Ref<CardCombatInfoH> stats_;
};

}  // namespace

SeletctUpgradeCard::SeletctUpgradeCard(Ref<model::RoleObj> role, const model::CardObjList& cards,
                                       model::CardObjList team, double height)
    : AnchorBox(kWidth, height, VAlign::Middle, HAlign::Center), role_(std::move(role)), team_(std::move(team)) {
    addChild(getScale9Image("border_24", {71, 78, 4, 4}, kWidth, height));
    list_ = addChild(
        getList<CardObj>(kWidth - kListInset, height - kListInset, verticalLayout({.gap = 6, .padding = {.top = 8}})));
    list_->setAllowMultipleSelection(true);
    list_->setRowType<SeletctUpgradeCardItem>(kWidth - kListInset);
    list_->setDataProvider(cards);
    // The starting team is ticked before the change handler is attached, so this doesn't count as
    // a choice by the player.
    list_->setSelectedItems(team_);
    list_->onChange(owned([this] { onSelectionChanged(); }));
    EmbattlePopup::addCloseButton(*this);
}

void SeletctUpgradeCard::downCard(const Ref<CardObj>& card) {
    list_->setSelected(list_->indexOf(card), false);
}

void SeletctUpgradeCard::onSelectionChanged() {
    const auto selection = list_->selectedItems();
    const auto change = ArrayUtil::getAddDel(team_, selection);
    // Putting the old ticks back leaves no difference from team_, so a change raised by that ends
    // here instead of looping.
    if (change.add.empty() && change.del.empty()) return;

    if (const auto objection = objectionTo(selection, change)) {
        list_->setSelectedItems(team_);
        raiseTip(*this, tr(*objection));
    } else if (selection.empty()) {
        // The team may not become empty, so the first row is ticked instead. team_ is left alone:
        // if it was just that first card, the tick restores it and the grid has nothing to change.
        list_->setSelectedIndex(0);
    } else {
        team_ = selection;
        bubble(UPDATE_CARD, change);
    }
}

std::optional<int> SeletctUpgradeCard::objectionTo(const model::CardObjList& selection, const Change& change) const {
    // Comes before the shortcut for pure removals, which would otherwise let the captain go.
    for (const auto& card : change.del) {
        if (card->IsCaptain != 0) return kTextCaptainStays;
    }
    // A team can start above the limit, so taking a card down must always work.
    if (change.add.empty()) return std::nullopt;
    // Both limits measure the whole new selection, not just the added cards. Reaching a limit is
    // allowed: with 50 Leadership, a team that needs 50 passes and one that needs 51 is refused.
    if (selection.size() > model::kLargestTeam) return kTextTeamFull;
    if (model::leadershipOf(selection) > role_->Leadership->Num) return kTextNoLeadership;
    return std::nullopt;
}

}  // namespace velmor::ui
