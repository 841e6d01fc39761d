/*
 * Handles a role's equipment: wearing, locking, selling, feeding pieces to one another, buying bag
 * space and having new pieces made by smiths. The handlers work on Equipment and Cards objects
 * built from the calling role, while costs and limits come from the game's tables. Which smiths
 * are present is kept in the call's "smiths" state, shared by listing, making and calling. Making
 * a piece uses up the smith's visit and may bring the next one, and both making and calling answer
 * with the new list.
 */
#include <algorithm>

#include "devserver/Services.h"
#include "devserver/role/Cards.h"
#include "devserver/role/Equipment.h"
#include "devserver/role/Role.h"

namespace devserver {
namespace {

constexpr int kTextMaxLevel = 2017;

constexpr int kMaxBagSize = 100;
constexpr std::size_t kMaxFodder = 6;
constexpr int kFirstSmith = 1;
/// The columns of the smiths' and the levels' tables, by grade. Grade 0 is junk.
constexpr const char* kGradeNames[] = {"Bad", "Gray", "Green", "Blue", "Purple", "Orange"};

Value wear(Call& call) {
    const Role role(call);
    role.requireLevel("Smithy_Level");
    Cards(role).wear(call.arg(0), call.arg(1));
    return {};
}

Value takeOff(Call& call) {
    Cards(Role(call)).takeOff(call.arg(0), call.arg(1), call.arg(2).asInt());
    return {};
}

// Returns a handler with the flag captured, so locking and unlocking share one body.
Services::Method setLock(int isLock) {
    return [isLock](Call& call) {
        Equipment(Role(call)).set(call.arg(0), PieceField::IsLock, isLock);
        return Value();
    };
}

/// A piece that a card wears is kept.
Value sell(Call& call) {
    Role role(call);
    Equipment equipment(role);
    for (const Value& id : call.arg(0).items()) {
        // A worn piece is skipped, not refused, so the rest of the list is still sold.
        if (equipment.get(id, PieceField::IsUse) != 0) continue;
        // The price is looked up through the piece's id, so this has to come before the piece is
        // removed.
        role.gain(Currency::gold, equipment.definition(id)["Money"].asNumber());
        equipment.remove(id);
    }
    return {};
}

Value buyCells(Call& call) {
    Role role(call);
    const int count = call.arg(0).asInt();
    // The lower bound matters as much as the upper: a negative count would turn the price below
    // into a negative one. With a bag of 90, at most 10 cells can be bought.
    require(count >= 1 && count <= kMaxBagSize - role.equipmentBagSize(), kTextNotAllowed);
    role.pay(Currency::diamonds, count * call.tables().setting("Equipment_BagMoney").asNumber());
    role.add("EquipmentNum", count);
    return {};
}

/// Experience beyond the piece's highest level is lost.
Value devour(Call& call) {
    Equipment equipment{Role(call)};
    const Value& id = call.arg(0);
    const Value& definition = equipment.definition(id);
    const Value::List fodder = call.arg(1).items();
    require(equipment.level(id) < definition["MaxLevel"].asInt(), kTextMaxLevel);
    require(!fodder.empty() && fodder.size() <= kMaxFodder, kTextNotAllowed);

    double exp = equipment.get(id, PieceField::Exp).asNumber();
    for (const Value& eaten : fodder) {
        // A piece can't eat itself, or the loop would remove the very piece that is to receive the
        // experience.
        require(eaten != id, kTextNotAllowed);
        // A fodder piece gives the experience it has gathered plus its definition's Power; both
        // are read before it is removed.
        exp += equipment.get(eaten, PieceField::Exp).asNumber() + equipment.definition(eaten)["Power"].asNumber();
        equipment.remove(eaten);
    }
    const std::string grade = kGradeNames[definition["Quality"].asInt()];
    // The cap stands in the row of the piece's highest level, in the column of its grade: Quality
    // 3 reads "BlueTotalExp".
    const double most = call.tables()["equipmentexp"].find(definition["MaxLevel"])[grade + "TotalExp"].asNumber();
    equipment.set(id, PieceField::Exp, std::min(exp, most));
    return Value::map({{"equipmentId", id}});
}

// The first smith is always at hand. Any other leaves after one piece, and each piece may bring the next smith.

std::string smithKey(int id) {
    // The same key is used in the stored state and in the reply's "npc" map.
    return "Npc" + std::to_string(id);
}

// The first smith is present whatever the state says, so makePiece can send away any smith without
// checking for this one.
bool isPresent(Call& call, int id) {
    return id == kFirstSmith || call.state("smiths")[smithKey(id)].isTrue();
}

void setPresent(Call& call, int id, bool present) {
    call.state("smiths").set(smithKey(id), present ? 1 : 0);
}

const Value& namedSmith(Call& call) {
    // Callers can use the row without checking, since an id that isn't in the table is refused
    // here.
    const Value& smith = call.tables()["equipmentrate"].find(call.arg(0));
    require(!smith.isNone(), kTextNotAllowed);
    return smith;
}

Value listSmiths(Call& call) {
    Role(call).requireLevel("Smithy_Level");
    Value present;
    for (const Value& smith : call.tables()["equipmentrate"].rows()) {
        const int id = smith["BaseId"].asInt();
        // Absent smiths are listed too, with 0.
        present.set(smithKey(id), isPresent(call, id) ? 1 : 0);
    }
    return Value::map({{"npc", present}});
}

Value drawDefinitionId(Call& call, const Value& smith) {
    int grade = 0;
    // Takes each grade's chance off a roll of 1 to 100 until nothing is left. With Bad 50 and Gray
    // 30, a roll of 65 leaves 15, then -15, and so gives Gray. The loop stops short of the last
    // grade, which gets whatever the others leave; its column isn't read.
    for (int roll = call.random().between(1, 100); grade + 1 < std::ssize(kGradeNames); ++grade) {
        roll -= smith[kGradeNames[grade]].asInt();
        if (roll <= 0) break;
    }
    Value::List ids;
    for (const Value& row : call.tables()["equipment"].rows()) {
        if (row["Quality"] == grade) ids.push_back(row["BaseId"]);
    }
    // Every definition of the drawn grade is an equally likely pick.
    return ids.at(static_cast<std::size_t>(call.random().between(0, static_cast<int>(ids.size()) - 1)));
}

Value makePiece(Call& call) {
    Role role(call);
    const Value& smith = namedSmith(call);
    const int id = smith["BaseId"].asInt();
    require(isPresent(call, id), kTextNotAllowed);
    // The day's limit is the common setting plus what the role's VIP row adds.
    role.useToday(Day::smithyMakes,
                  call.tables().setting("Equipment_Count").asInt() + role.vipRow()["MakeNum"].asInt());
    role.pay(Currency::gold, smith["Gold"].asNumber());
    Equipment(role).add(drawDefinitionId(call, smith));

    setPresent(call, id, false);
    // Rate is a percentage: with 30, rolls of 1 to 30 bring the next smith. A smith already there
    // just stays.
    if (call.random().between(1, 100) <= smith["Rate"].asInt()) setPresent(call, id + 1, true);
    return listSmiths(call);
}

Value callSmith(Call& call) {
    const Value& smith = namedSmith(call);
    const int id = smith["BaseId"].asInt();
    // Only smiths with a price can be called, and one who is present is refused before any
    // diamonds are paid.
    require(smith["Money"].asInt() > 0 && !isPresent(call, id), kTextNotAllowed);
    Role(call).pay(Currency::diamonds, smith["Money"].asNumber());
    setPresent(call, id, true);
    return listSmiths(call);
}

}  // namespace

void addEquipmentService(Services& services) {
    services.method(Protocol_AMF::addEquipment, wear);
    services.method(Protocol_AMF::delEquipment, takeOff);
    services.method(Protocol_AMF::lockEquipment, setLock(1));
    services.method(Protocol_AMF::unlockEquipment, setLock(0));
    services.method(Protocol_AMF::sellEquipment, sell);
    services.method(Protocol_AMF::buyEquipmentBag, buyCells);
    services.method(Protocol_AMF::devourEquipment, devour);
    services.method(Protocol_AMF::getListEquipmentNpc, listSmiths);
    services.method(Protocol_AMF::makeEquipment, makePiece);
    services.method(Protocol_AMF::callNpc, callSmith);
}

}  // namespace devserver
