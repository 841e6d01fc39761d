/*
 * Connects the grid, which holds the positions, with the picker, which decides who is in the team.
 * The picker's accepted changes are passed to the grid, and a tapped tile opens a menu that acts
 * on its card. initData() must come before the slide ends, because addPanels() reads the arguments
 * it stores.
 */
#include "velmor/ui/formation/Formation.h"

#include "component/ComponentFactory.h"
#include "core/text/Langage.h"
#include "velmor/events/AlertEvent.h"
#include "velmor/events/ViewEvent.h"
#include "velmor/module/cardList/CardListSortUtil.h"
#include "velmor/module/item/ItemObj.h"
#include "velmor/module/role/RoleObj.h"
#include "velmor/ui/base/VelmorCircleMenu.h"
#include "velmor/ui/formation/SeletctUpgradeCard.h"
#include "velmor/ui/formation/Sudoku.h"
#include "velmor/ui/widget/CardThumb.h"
#include "velmor/ui/widget/Trimmings.h"

namespace velmor::ui {
namespace {

constexpr int kTextInfo = 3261;
constexpr int kTextMakeCaptain = 3313;
constexpr int kTextTakeDown = 3332;
constexpr int kTextTeamTrimmed = 3507;
constexpr int kTextHelp = 3642;

}  // namespace

Formation::Formation() : EmbattlePopup(getImage(kBackground)->width(), 10) {
    addChild(getHelpButton(kTextHelp), {.right = 5, .bottom = 10});
}

void Formation::initData(const FormationArgs& args) {
    args_ = args;
    args_.cards = model::CardListSortUtil::sort(args.cards);
    listen(*this, BaseThumb::SELECTED, &Formation::showCardMenu);
    // grid_ is still null here. The picker that sends this event is created after the grid, so the
    // handler finds it set.
    listen(*this, SeletctUpgradeCard::UPDATE_CARD,
           [this](const SeletctUpgradeCard::Change& change) { grid_->updateCard(change.add, change.del); });
}

void Formation::remove() {
    // Closed before the slide has ended, the popup has no grid and so no positions to send.
    if (grid_ && stage()) bubble(SET_FORMATION_POSITION, model::positionMapOf(grid_->cardItemList()));
    EmbattlePopup::remove();
}

void Formation::addPanels(HBox& row) {
    const auto& saved = args_.formation->cardPositionList;
    // The saved team can need more Leadership than the role now has. Both panels get the same
    // trimmed team, so they start in agreement.
    const auto team = model::trimmedTo({saved.begin(), saved.end()}, args_.role->Leadership->Num);
    if (team.size() < saved.size()) raiseAlert(*this, {AlertEvent::WARNING_TIPS, tr(kTextTeamTrimmed)});

    grid_ = row.addChild(make<Sudoku>(args_.role, team, kPanelHeight));
    picker_ = row.addChild(make<SeletctUpgradeCard>(args_.role, args_.cards, model::cardsOf(team), kPanelHeight));
}

void Formation::showCardMenu(const Ref<BaseThumb>& tile) {
    // The cast is unchecked, so only CardThumb tiles may send SELECTED to this popup.
    const auto card = static_cast<const CardThumb&>(*tile).cardObj();
    std::vector<CircleMenuItem> items{
        {tr(kTextTakeDown), "down_btn", owned([this, card] { picker_->downCard(card); })},
        {tr(kTextInfo), "info_btn", owned([this, card] { bubble(VIEW_CARD_DETAIL, card); })},
    };
    if (card->IsCaptain == 0) {
        items.push_back({tr(kTextMakeCaptain), "captain_btn", owned([this, card] { bubble(SET_CAPTAIN, card->Id); })});
    }
    addChild(
        make<VelmorCircleMenu>(items, globalToLocal(tile->localToGlobal({tile->width() / 2, tile->height() / 2}))));
}

}  // namespace velmor::ui
