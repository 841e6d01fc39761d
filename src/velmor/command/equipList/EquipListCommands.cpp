/*
 * Keeps the held equipment in step with the server: login records fill the shared
 * `model::EquipList`, and later sections change it piece by piece, by id. Tidying up writes
 * nothing here; it reads the sorted list and sends an order of ids.
 */
#include "velmor/command/equipList/EquipListCommands.h"

#include "platform/loop/Diagnostics.h"
#include "velmor/events/NetEvent.h"
#include "velmor/module/card/Card.h"
#include "velmor/module/equipList/EquipList.h"
#include "velmor/module/equipList/EquipListSort.h"

namespace velmor {

void InitEquipListCommand::execute(const Value& records) {
    auto& equipment = proxy<model::EquipList>();
    for (const auto& [id, record] : records.entries()) equipment.addEquipObj(id, record);
    // Comes after the loop, so that the dictionary already holds the login's pieces.
    proxy<model::Card>().setEquipBackpackList(equipment.getEquipDict());
}

void UpdateEquipListDataCommand::execute(const Value& section) {
    auto& equipment = proxy<model::EquipList>();
    for (const auto& [id, record] : section["add"].entries()) equipment.addEquipObj(id, record);
    for (const Value& id : section["del"].items()) equipment.removeEquipObj(id.asText());
    for (const auto& [id, changes] : section["update"].entries()) {
        if (const auto piece = equipment.getEquipObj(id)) {
            equipment.updateEquipObj(piece, changes);
        } else {
            trace("Skipped the change of piece " + id + ": not held");
        }
    }
}

void CleanupEquipListCommand::execute() {
    // The null takes index 0. With sorted pieces 7 (worn), 9 and 4, the request carries {null, 9,
    // 4}.
    Value idsByCell = Value::list({nullptr});  // cells count from 1
    for (const auto& piece : model::EquipListSort::sort2(proxy<model::EquipList>().getEquipList())) {
        if (piece->IsUse == 0) idsByCell.push(piece->Id);
    }
    send(WEB_REQUEST, {.protocol = Protocol_AMF::cleanupEquipment, .data = {idsByCell}, .isLoading = true});
}

}  // namespace velmor
