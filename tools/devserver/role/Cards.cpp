/*
 * Keeps a role's cards, their equipment slots and the team consistent with one another. Level and
 * stats are not stored: they are worked out from the record's Exp and the tables each time. Rule
 * checks come before the changes they guard. Changes to a card's Cid or Exp, the team or the
 * captain end in `updateRole`, which refreshes the role's Captain and Combat.
 */
#include "devserver/role/Cards.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "devserver/role/Equipment.h"
#include "devserver/role/Stats.h"

namespace devserver {
namespace {

constexpr int kTextCardBagFull = 20301;
constexpr int kTextNoLeadership = 20302;
constexpr double kGrowthUnit = 100;
constexpr std::size_t kLargestTeam = 5;
constexpr int kPositions = 9;
constexpr const char* kEmptySlot = "0";
// Indexed by a piece's Type minus 1, so Type 1 is Head and Type 6 is Weapon. `cardRecord` also
// appends one empty slot for each entry.
constexpr CardField kSlots[] = {CardField::Head, CardField::Chest, CardField::Leg,
                                CardField::Foot, CardField::Hand,  CardField::Weapon};

/// As the client reckons it: one attack, and no equipment.
double combatPower(const Tables& tables, const Value& record) {
    const Value stats = cardStats(tables, record);
    const bool isPhysical = tables["skill"].find(tables["card"].find(record[0])["GeneralSkill"])["Attribute"] == 0;
    // Health counts at 10/75: 750 health adds 100, and with an attack of 250 the sum stands at 350
    // before the other stats. Only the attack that the general skill uses is counted.
    double power =
        stats["MaxHP"].asNumber() * 10 / 75 + stats[isPhysical ? "PhysicalAttack" : "SpellAttack"].asNumber();
    for (const char* stat : {"Fatal", "Ductility", "PhysicalDefense", "SpellDefense", "Present", "Dodge", "Cure"}) {
        power += stats[stat].asNumber();
    }
    return std::floor(power);
}

CardField slotFor(const Value& pieceDefinition) {
    const int type = pieceDefinition["Type"].asInt();
    require(type >= 1 && type <= std::ssize(kSlots), kTextNotAllowed);
    return kSlots[type - 1];
}

}  // namespace

Value cardRecord(const Tables& tables, const Value& definitionId, int level) {
    const Value& definition = tables["card"].find(definitionId);
    require(!definition.isNone(), kTextNotAllowed);
    // The level is held between 1 and the definition's highest: with a Level of 60, asking for 80
    // gives the experience of 60.
    const Value& exp = tables["exp"].find(std::clamp(level, 1, definition["Level"].asInt()))["CardTotalExp"];
    // These seven values are the fields from Cid to CaptainBuffId; the slots appended next must
    // begin at the index of `CardField::Head`, which is 7.
    Value record = Value::list({definition["BaseId"], exp, 0, 0, 0, 0, 0});
    record.editList().resize(record.size() + std::size(kSlots), kEmptySlot);
    return record;
}

int cardLevel(const Tables& tables, const Value& record) {
    const double exp = record[static_cast<int>(CardField::Exp)].asNumber();
    // The level is the number of rows whose total is reached: with totals 0, 100 and 300, an Exp
    // of 150 gives level 2. Experience beyond the definition's Level raises it no further.
    const auto reached = std::ranges::count_if(tables["exp"].rows(),
                                               [&](const Value& row) { return row["CardTotalExp"].asNumber() <= exp; });
    return std::min(static_cast<int>(reached), tables["card"].find(record[0])["Level"].asInt());
}

Value cardStats(const Tables& tables, const Value& record) {
    return statsAt(tables["card"].find(record[0]), cardLevel(tables, record), kGrowthUnit);
}

void Cards::set(const Value& id, CardField field, Value value) {
    setField(id, static_cast<int>(field), std::move(value));
    // Power depends on these two fields. IsUse and IsCaptain matter too, but `setTeam` and
    // `setCaptain` refresh the role themselves once their changes are complete.
    if (field == CardField::Cid || field == CardField::Exp) updateRole();
}

std::string Cards::add(const Value& definitionId, int level) {
    // Resolved here because `cardRecord` would turn 0 into level 1.
    if (level == 0) level = requireDefinition(definitionId)["DropLevel"].asInt();
    return insert(cardRecord(role_.call().tables(), definitionId, level));
}

void Cards::remove(const Value& id) {
    require(get(id, CardField::IsUse) == 0 && get(id, CardField::IsLock) == 0, kTextNotAllowed);
    require(wornPieces(id).size() == 0, kTextNotAllowed);
    erase(id);
}

void Cards::requireRoom() const {
    require(count() < role_.cardBagSize(), kTextCardBagFull);
}

int Cards::level(const Value& id) const {
    return cardLevel(role_.call().tables(), record(id));
}

Value Cards::stats(const Value& id) const {
    // Starts from the bare card and adds each piece's bonuses: an attack of 100 with pieces of 20
    // and 5 becomes 125. `combatPower` leaves these bonuses out.
    Value total = cardStats(role_.call().tables(), record(id));
    for (const auto& [pieceId, piece] : wornPieces(id).entries()) {
        for (const auto& [stat, bonus] : Equipment(role_).stats(pieceId).entries()) {
            total.set(stat, total[stat].asNumber() + bonus.asNumber());
        }
    }
    return total;
}

void Cards::wear(const Value& id, const Value& pieceId) {
    Equipment equipment(role_);
    require(equipment.get(pieceId, PieceField::IsUse) == 0, kTextNotAllowed);
    const CardField slot = slotFor(equipment.definition(pieceId));
    // Read before Position is cleared, because the piece being replaced is to move into this cell.
    const int cell = equipment.get(pieceId, PieceField::Position).asInt();
    equipment.set(pieceId, PieceField::IsUse, 1);
    equipment.set(pieceId, PieceField::Position, 0);
    // The new piece is already marked as worn, so `inCell` finds its old cell free and the swap
    // works even with a full bag. The slot must still hold the old piece here, as `takeOff` checks
    // that and then empties it.
    if (const Value worn = get(id, slot); worn != kEmptySlot) takeOff(id, worn, cell);
    set(id, slot, pieceId.asText());
}

void Cards::takeOff(const Value& id, const Value& pieceId, int cell) {
    Equipment equipment(role_);
    const CardField slot = slotFor(equipment.definition(pieceId));
    require(get(id, slot) == pieceId, kTextNotAllowed);
    // A cell of 0, one outside the bag or an occupied one falls back to `freeCell`, which refuses
    // on a full bag before anything here has changed.
    const bool isFree = cell >= 1 && cell <= role_.equipmentBagSize() && equipment.inCell(cell).empty();
    equipment.set(pieceId, PieceField::Position, isFree ? cell : equipment.freeCell());
    equipment.set(pieceId, PieceField::IsUse, 0);
    set(id, slot, kEmptySlot);
}

Value Cards::wornPieces(const Value& id) const {
    Value pieces = Value::map();
    for (const CardField slot : kSlots) {
        const Value pieceId = get(id, slot);
        if (pieceId != kEmptySlot) pieces.set(pieceId.asText(), Equipment(role_).record(pieceId));
    }
    return pieces;
}

void Cards::checkTeam(const Value& idsByPosition) const {
    require(idsByPosition.size() >= 1 && idsByPosition.size() <= kLargestTeam, kTextNotAllowed);
    std::set<std::string> members;
    int leadership = 0;
    for (const auto& [position, id] : idsByPosition.entries()) {
        const int place = platform::parseInt(position);
        // Comparing with the number written out again rejects spellings such as "03", which could
        // otherwise name one position twice under different keys.
        require(place >= 1 && place <= kPositions && position == std::to_string(place), kTextNotAllowed);
        // `insert` reports false for a card already seen, so no card can stand on two positions.
        require(members.insert(id.asText()).second && definition(id)["Type"].asInt() < kFirstPetType, kTextNotAllowed);
        leadership += definition(id)["Leadership"].asInt();
    }
    require(leadership <= role_.leadership(), kTextNoLeadership);
}

void Cards::setTeam(const Value& idsByPosition) {
    checkTeam(idsByPosition);
    // Clears the whole old team first; members who stay are marked again below, and those who left
    // keep 0.
    for (const Value& id : team().items()) set(id, CardField::IsUse, 0);
    Value members;
    for (const auto& [position, id] : idsByPosition.entries()) {
        set(id, CardField::IsUse, 1);
        members.set(position, id.asText());
    }
    role_.state("team") = members;

    const std::string leader = captain();
    const bool staysInCharge = !leader.empty() && get(leader, CardField::IsUse) == 1;
    // Called even when the captain stays, because it also recomputes Combat for the new team.
    setCaptain(staysInCharge ? leader : members.items().front());
}

std::string Cards::captain() const {
    // Searches all cards, not just the team, so `setTeam` still finds a captain who has just left
    // it.
    for (const auto& [id, card] : all().entries()) {
        if (card[static_cast<int>(CardField::IsCaptain)] == 1) return id;
    }
    return {};
}

void Cards::setCaptain(const Value& id) {
    require(definition(id)["Type"].asInt() < kFirstPetType, kTextNotAllowed);
    // Clearing comes before setting, so choosing the present captain again leaves the flag at 1,
    // and no second card keeps it.
    if (const std::string leader = captain(); !leader.empty()) set(leader, CardField::IsCaptain, 0);
    set(id, CardField::IsCaptain, 1);
    updateRole();
}

void Cards::updateRole() {
    double power = 0;
    for (const Value& id : team().items()) {
        power += combatPower(role_.call().tables(), record(id));
        // Captain is written only when a team member has the flag; otherwise the role keeps its
        // former value.
        if (get(id, CardField::IsCaptain) == 1) role_.set("Captain", get(id, CardField::Cid));
    }
    role_.set("Combat", power);
}

}  // namespace devserver
