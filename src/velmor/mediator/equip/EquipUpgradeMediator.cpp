/*
 * Asks the server to upgrade one piece with others, and passes the finished upgrade's list to the
 * view.
 */
#include "velmor/mediator/equip/EquipUpgradeMediator.h"

#include "velmor/events/EquipEvent.h"
#include "velmor/events/NetEvent.h"

namespace velmor {

void EquipUpgradeMediator::onRegister() {
    listen(view(), View::EQUIP_UPGRADE, [](const ui::PieceUpgrade& upgrade) {
        // The ids become one list value, so the request has two arguments however many pieces are
        // chosen.
        const Value ids = Value::listOf(upgrade.ids);
        send(WEB_REQUEST,
             {.protocol = Protocol_AMF::devourEquipment, .data = {upgrade.equipId, ids}, .isLoading = true});
    });
    addEvent(EQUIP_UPGRADE_FINISH, [this](const model::EquipObjList& fodder) { view().equipUpgradeFinish(fodder); });
}

}  // namespace velmor
