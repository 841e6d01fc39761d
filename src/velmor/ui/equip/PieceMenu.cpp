/*
 * Puts a circle menu in front of the detail popup by catching the event that a tapped tile raises
 * on its way up through the host. The other functions build single entries, which the host's
 * entriesFor combines for the piece.
 */
#include "velmor/ui/equip/PieceMenu.h"

#include "core/text/Langage.h"
#include "velmor/events/ViewEvent.h"
#include "velmor/module/equipList/EquipObj.h"
#include "velmor/ui/equip/EquipList.h"
#include "velmor/ui/widget/EquipThumb.h"
#include "velmor/ui/widget/TileMenu.h"

namespace velmor::ui::PieceMenu {
namespace {

constexpr int kTextSell = 3004;
constexpr int kTextDetails = 3261;
constexpr int kTextLock = 3436;
constexpr int kTextUnlock = 3437;

}  // namespace

void install(DisplayObjectContainer& host, std::function<Entries(const Ref<model::EquipObj>&)> entriesFor) {
    host.listen(host, VIEW_EQUIP_DETAIL, [&host, entriesFor](Event& event, const Ref<model::EquipObj>& piece) {
        const auto* tile = event.targetAs<EquipThumb>();
        // That entry raises the same event from the host, so the target is no tile. It has to
        // travel on, or asking for details would just open the menu again.
        if (!tile) return;  // the details entry
        event.stopPropagation();
        openTileMenu(host, *tile, entriesFor(piece));
    });
}

CircleMenuItem details(DisplayObject& host, const Ref<model::EquipObj>& piece) {
    return {tr(kTextDetails), "info_btn", host.owned([&host, piece] { host.bubble(VIEW_EQUIP_DETAIL, piece); })};
}

CircleMenuItem sell(DisplayObject& host, const model::EquipObj& piece) {
    // The event takes a list, so the id is wrapped in one. It is a copy, as the action may outlive
    // the reference to the piece.
    const std::vector ids{piece.Id};
    return {tr(kTextSell), "sell_btn", host.owned([&host, ids] { host.bubble(EquipList::SELL_EQUIP, ids); })};
}

CircleMenuItem lock(DisplayObject& host, const model::EquipObj& piece) {
    const auto raise = [&](EventType<std::string> type) {
        return host.owned([&host, type, id = piece.Id] { host.bubble(type, id); });
    };
    // Label and event are fixed together, from the lock state at the time the menu is built.
    if (piece.IsLock != 0) return {tr(kTextUnlock), "unLock_btn", raise(EquipList::UNLOCK_EQUIP)};
    return {tr(kTextLock), "lock_btn", raise(EquipList::LOCK_EQUIP)};
}

}  // namespace velmor::ui::PieceMenu
