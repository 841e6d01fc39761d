/*
 * Loads the tower's levels, filed both by id and by floor, and turns a reply's progress into a
 * TowerState. The static methods work on ids alone and need no loaded table. Ids run on from floor
 * to floor, 50 levels each.
 */
#include "velmor/module/tower/Tower.h"

#include <algorithm>

#include "velmor/Config.h"
#include "velmor/module/barrier/Monsters.h"
#include "velmor/module/card/ConfigCardObj.h"
#include "velmor/module/staticData/RequireCoef.h"

namespace velmor::model {
namespace {

constexpr int kLevelsAFloor = Config::TrainTotalLevel;

/// The last boss of the level, or else its last monster, decides what drops.
std::vector<CountItem> dropsOfLevel(const TowerObj& level, const Definitions& definitions) {
    Ref<ConfigCardObj> source;
    for (const auto& monster : monstersOf(level.MonsterGroup3, definitions)) {
        // Once a boss is held, only another boss replaces it: soldier, boss, soldier gives the
        // boss, while two soldiers give the second.
        if (!source || monster->IsBoss != 0 || source->IsBoss == 0) source = monster;
    }
    // A level without monsters drops nothing.
    if (!source) return {};
    std::vector<CountItem> drops = dropsOf(*source, definitions);
    std::erase_if(drops, [](const CountItem& drop) { return !drop.hasDefinition(); });
    return drops;
}

}  // namespace

void Tower::reset(std::string_view table, const Definitions& definitions) {
    levels_.clear();
    floors_.clear();
    int row = 0;  // Floors follow the order of the rows, whatever their ids.
    const auto add = [&](const Ref<TowerObj>& level) {
        level->AwardItem = dropsOfLevel(*level, definitions);
        levels_[level->BaseId] = level;
        // Row 49 becomes floor 1, level 50, and row 50 becomes floor 2, level 1. Only levels that
        // reach this callback are counted, so the numbering has no gaps.
        floors_[row / kLevelsAFloor + 1][row % kLevelsAFloor + 1] = level;
        ++row;
    };
    createObjectListCallBack<TowerObj>(table, add, BadRow::Skip);
}

std::vector<int> Tower::getTowerResetMoney() {
    std::vector<int> prices;
    // The settings are numbered from 1 but the result from 0: the price of floor 3 is at index 2.
    for (int floor = 1; floor <= kFloors; ++floor) {
        prices.push_back(requireCoef("Tower_ResetMoney" + std::to_string(floor)).Param1);
    }
    return prices;
}

// Id 50 gives level 50, 51 gives 1 and 100 gives 50. An id of 0 stays 0.
int Tower::getLevel(int id) {
    return id <= kLevelsAFloor ? id : (id - 1) % kLevelsAFloor + 1;
}

// Id 49 gives floor 1 and 50 already gives floor 2, since clearing a floor's last level opens the
// next. The cap matters at id 400, which would otherwise give floor 9.
int Tower::getFloor(int id) {
    return std::min(id / kLevelsAFloor + 1, kFloors);
}

TowerState Tower::stateOf(const Value& towerInfo) {
    const int maxId = towerInfo["MaxId"].asInt();
    TowerState state{.maxId = maxId,
                     .maxFloor = getFloor(maxId),
                     .maxLevel = getLevel(maxId),
                     .currFloor = getFloor(maxId),
                     .towerMoenyArr = getTowerResetMoney()};
    // Every entry besides MaxId is taken for a floor, so MaxId, NowId1 and NowId2 make two floors.
    // This relies on the NowId keys running from 1 without gaps.
    const int floors = static_cast<int>(towerInfo.size()) - (towerInfo.has("MaxId") ? 1 : 0);
    for (int floor = 1; floor <= floors; ++floor) {
        state.towerArr[floor] = {floor, getLevel(towerInfo["NowId" + std::to_string(floor)].asInt())};
    }
    return state;
}

}  // namespace velmor::model
