/*
 * Sets up the equipment list and keeps it and the smithy masters in step with the server. The
 * configuration step resets EquipList from definitions held by StaticData, and the registered
 * commands handle the list's notifications. Replies either announce a finished upgrade or refresh
 * the lock state of the masters.
 */
#include "core/Hub.h"
#include "platform/mvc/Facade.h"
#include "velmor/command/config/InitConfigCommand.h"
#include "velmor/command/equipList/EquipListCommands.h"
#include "velmor/command/net/ReplyTable.h"
#include "velmor/events/EquipEvent.h"
#include "velmor/module/equipList/EquipList.h"
#include "velmor/module/staticData/EquipmentrateObj.h"
#include "velmor/module/staticData/StaticData.h"

namespace velmor {
namespace {

// Reads StaticData and not the tables, so StaticData must have its equipment and experience rows
// before the equipList step runs.
void takeDefinitions(const ConfigTables& /*tables*/) {
    auto& data = Notifier::proxy<model::StaticData>();
    Notifier::proxy<model::EquipList>().reset(data.getEquipDict(), data.getEquipExpList());
}

void onPieceUpgraded(const Value& reply) {
    // The reply names only the upgraded piece. The upgrade list sent with the notification is
    // looked up locally for that id.
    const auto fodder = Notifier::proxy<model::EquipList>().getEquipUpgradeList(reply["equipmentId"].asText());
    Notifier::send(EQUIP_UPGRADE_FINISH, fodder);
}

void updateSmithyMasters(const Value& reply) {
    for (const auto& master : Notifier::proxy<model::StaticData>().getEquipmentrateList()) {
        // The key is built from the master's BaseId, so BaseId 3 reads the entry "Npc3". The
        // masters are changed in place, which makes the new state visible to other users of the
        // StaticData list.
        master->IsLock = reply["npc"]["Npc" + std::to_string(master->BaseId)].asInt();
    }
}

}  // namespace

void addEquipmentFeature(Facade& facade) {
    facade.registerProxy<model::EquipList>();

    facade.registerCommand<InitEquipListCommand>(INIT_EQUIP_LIST);
    facade.registerCommand<UpdateEquipListDataCommand>(UPDATE_EQUIP_LIST_DATA);
    facade.registerCommand<CleanupEquipListCommand>(CLEANUP_EQUIP_LIST);
    facade.registerCommand<SellEquipListCommand>(SELL_EQUIP_LIST);

    hub<ConfigHandOut>().add(ConfigStep::equipList, takeDefinitions);

    hub<ReplyTable>().add(Protocol_AMF::devourEquipment, onPieceUpgraded);
    // These three replies share one handler because it reads the same npc section from each.
    for (const auto method : {Protocol_AMF::getListEquipmentNpc, Protocol_AMF::makeEquipment, Protocol_AMF::callNpc}) {
        hub<ReplyTable>().add(method, updateSmithyMasters);
    }
}

}  // namespace velmor
