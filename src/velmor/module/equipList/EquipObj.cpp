/*
 * Works out a piece's level and stats from its experience. `getBasicAttributes` finds the level
 * for the definition's grade, and `setExp` stores the result; `setConfigObj` alone leaves the old
 * values standing.
 */
#include "velmor/module/equipList/EquipObj.h"

#include "platform/value/Number.h"
#include "velmor/Config.h"
#include "velmor/module/card/ConfigCardObj.h"
#include "velmor/module/staticData/ConfigEquipExpObj.h"

namespace velmor::model {
namespace {

constexpr double kGrowthUnit = 10000;

// `total` is the experience at which the level begins, `span` its length.
struct LevelSpan {
    int total = 0;
    int span = 0;
};

/// Junk has no columns, so every level begins at 0 for it.
LevelSpan spanOf(const ConfigEquipExpObj& row, int grade) {
    switch (grade) {
        case kGrey: return {row.GrayTotalExp, row.GrayExp};
        case kGreen: return {row.GreenTotalExp, row.GreenExp};
        case kBlue: return {row.BlueTotalExp, row.BlueExp};
        case kPurple: return {row.PurpleTotalExp, row.PurpleExp};
        case kOrange: return {row.OrangeTotalExp, row.OrangeExp};
        default: return {};
    }
}

}  // namespace

EquipObj::EquipObj(std::string id, Ref<ConfigEquipObj> definition, Ref<const Levels> levels)
    : Id(std::move(id)), levels_(std::move(levels)) {
    setConfigObj(std::move(definition));
}

void EquipObj::setConfigObj(Ref<ConfigEquipObj> definition) {
    ConfigObj = std::move(definition);
    Thumb_url = std::string(Config::EQUIP_URL) + "/" + ConfigObj->ResourceId + ".png";
    Eid = ConfigObj->BaseId;
}

void EquipObj::setExp(int exp) {
    const EquipAttributes attributes = getBasicAttributes(exp);
    Exp = exp;
    ExpObj = attributes.expObj;
    TotalExp = attributes.totalExp;
    UpgradeExp = attributes.upgradeExp;
    // Added as doubles, so that the sum cannot overflow an int.
    AwardExp = toInt(static_cast<double>(exp) + ConfigObj->Power);
    CombatObj.assign(attributes);
    // Set last, so that whoever hears of a new level finds the other values up to date.
    Level = attributes.level;
}

EquipAttributes EquipObj::getBasicAttributes(int exp) const {
    for (const auto& row : *levels_) {
        const LevelSpan level = spanOf(*row, ConfigObj->Quality);
        // Rows run from the highest level down, so the first that fits wins: with totals 300, 100
        // and 0, experience 150 stops at 100.
        if (level.total > exp) continue;
        return {ConfigObj->statsAt(row->BaseId, kGrowthUnit), row, exp, row->BaseId, level.total, level.span};
    }
    // No row fits: no stats, no row and level 0.
    return {{}, nullptr, exp};
}

}  // namespace velmor::model
