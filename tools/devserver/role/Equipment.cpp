/*
 * Manages a role's pieces and the numbered bag cells they lie in. Occupancy is not stored
 * separately: `inCell` derives it from the pieces' records, and `freeCell` and `Cards::takeOff`
 * rely on that.
 */
#include "devserver/role/Equipment.h"

#include <algorithm>

#include "devserver/role/Stats.h"

namespace devserver {
namespace {

constexpr int kTextEquipmentBagFull = 22021;
constexpr double kGrowthUnit = 10000;
constexpr const char* kTotalExpByGrade[] = {"GrayTotalExp", "GreenTotalExp", "BlueTotalExp", "PurpleTotalExp",
                                            "OrangeTotalExp"};

}  // namespace

std::string Equipment::add(const Value& definitionId) {
    // The values follow the order of `PieceField`. A full bag refuses in `freeCell`, before a
    // piece is inserted.
    return insert(Value::list({requireDefinition(definitionId)["BaseId"], 0, 0, 0, freeCell()}));
}

void Equipment::remove(const Value& id) {
    require(get(id, PieceField::IsUse) == 0 && get(id, PieceField::IsLock) == 0, kTextNotAllowed);
    erase(id);
}

std::string Equipment::inCell(int cell) const {
    for (const auto& [id, piece] : all().entries()) {
        // Worn pieces take up no cell, whatever their Position says.
        const bool isWorn = piece[static_cast<int>(PieceField::IsUse)] != 0;
        if (!isWorn && piece[static_cast<int>(PieceField::Position)] == cell) return id;
    }
    return {};
}

int Equipment::freeCell() const {
    // Gaps are filled first: with cells 1, 2 and 4 taken, this gives 3.
    for (int cell = 1; cell <= role_.equipmentBagSize(); ++cell) {
        if (inCell(cell).empty()) return cell;
    }
    refuse(kTextEquipmentBagFull);
}

int Equipment::level(const Value& id) const {
    // A Quality outside 1 to 5 uses the nearest grade's column, so 0 reads "GrayTotalExp".
    const char* totalExp = kTotalExpByGrade[std::clamp(definition(id)["Quality"].asInt(), 1, 5) - 1];
    const double exp = get(id, PieceField::Exp).asNumber();
    const Value::List& levels = role_.call().tables()["equipmentexp"].rows();
    // Counts the totals reached: with 0, 50 and 200, an Exp of 60 gives level 2.
    return static_cast<int>(
        std::ranges::count_if(levels, [&](const Value& row) { return row[totalExp].asNumber() <= exp; }));
}

Value Equipment::stats(const Value& id) const {
    return statsAt(definition(id), level(id), kGrowthUnit);
}

}  // namespace devserver
