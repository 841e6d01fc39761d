// A role's cards, team, equipment and items: what it starts with, their parts of the role login, and the card,
// equipment and item sections of every reply. Control lines:
//
//     give REWARD     gives "kind|id|count"
//     card ID LEVEL   gives a card of that definition at that level
//     item ID COUNT   sets the count of an item
//
// The client hears of each with its next reply.

#include "devserver/Services.h"
#include "devserver/role/Cards.h"
#include "devserver/role/Equipment.h"
#include "devserver/role/Goods.h"
#include "devserver/role/StartingSets.h"

namespace devserver {
namespace {

/// What the role's client has been told that it holds.
constexpr std::string_view kToldSlot = "toldBelongings";

Value belongings(const Role& role) {
    return Value::map({{"card", Cards(role).all()}, {"equipment", Equipment(role).all()}, {"item", itemCounts(role)}});
}

/// {add, del, update}, each only when it has entries; none when nothing has changed.
Value collectionDelta(const Value& before, const Value& now) {
    Value delta;
    for (const auto& [id, record] : now.asMap()) {
        if (!before.has(id)) {
            delta.edit("add").set(id, record);
        } else if (Value fields = changes(before[id], record); !fields.isNone()) {
            delta.edit("update").set(id, std::move(fields));
        }
    }
    for (const auto& [id, record] : before.asMap()) {
        if (!now.has(id)) delta.edit("del").push(id);
    }
    return delta;
}

void addLoginData(Call& call, Value& data) {
    const Role role(call);
    const Value held = belongings(role);
    data.set("initItem", held["item"]);
    data.set("initEquipment", held["equipment"]);
    data.set("initCard", held["card"]);
    data.set("initFormation", Cards(role).team());
    role.state(kToldSlot) = held;
}

void addSections(Call& call, Value& data) {
    if (!carriesSections(call) || !data.isMap()) return;
    const Role role(call);
    const Value held = belongings(role);
    const Value told = std::exchange(role.state(kToldSlot), held);
    for (const char* section : {"card", "equipment"}) {
        // A combat reply has an `equipment` of its own, which must stay.
        for (const auto& [part, entries] : collectionDelta(told[section], held[section]).entries()) {
            data.edit(section).set(part, entries);
        }
    }
    if (Value counts = changes(told["item"], held["item"]); !counts.isNone()) data.set("item", counts);
}

/// The argument names every unworn piece once, under its new cell.
Value cleanupEquipment(Call& call) {
    const Role role(call);
    Equipment equipment(role);
    for (const auto& [id, record] : equipment.all().entries()) equipment.set(id, PieceField::Position, 0);
    for (int cell = 1; !call.arg(0)[cell].isNone(); ++cell)
        equipment.set(call.arg(0)[cell], PieceField::Position, cell);
    for (const auto& [id, record] : equipment.all().entries()) {
        const int cell = equipment.get(id, PieceField::Position).asInt();
        const bool isWorn = equipment.get(id, PieceField::IsUse) != 0;
        require(isWorn == (cell == 0) && cell <= role.equipmentBagSize(), kTextNotAllowed);
    }
    return {};
}

void setItemCount(Call& call) {
    const Role role(call);
    const int itemId = call.arg(0).asInt();
    takeItem(role, itemId, itemCount(role, itemId));
    giveItem(role, itemId, call.arg(1).asNumber());
}

}  // namespace

void addBelongingsService(Services& services) {
    services.newRole(giveStartingSet);
    services.after(Protocol_AMF::roleLogin, addLoginData);
    services.afterEach(addSections);
    services.method(Protocol_AMF::cleanupEquipment, cleanupEquipment);

    services.control("give", [](Call& call) { grantReward(Role(call), call.arg(0)); });
    services.control("card", [](Call& call) { Cards(Role(call)).add(call.arg(0), call.arg(1).asInt()); });
    services.control("item", setItemCount);
}

}  // namespace devserver
