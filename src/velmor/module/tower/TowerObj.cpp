/*
 * Ties the columns of the tower table to TowerObj and counts a level's waves.
 */
#include "velmor/module/tower/TowerObj.h"

#include "velmor/module/barrier/Monsters.h"

namespace velmor::model {

Table<TowerObj> TowerObj::table() {
    using Row = TowerObj;
    return {"TowerObj",
            {{"BaseId", &Row::BaseId},
             {"Name", &Row::Name},
             {"Level", &Row::Level},
             {"Stamina", &Row::Stamina},
             {"MonsterGroup3", &Row::MonsterGroup3},
             {"Exp", &Row::Exp},
             {"GoldNum", &Row::GoldNum},
             {"MapId", &Row::MapId}}};
}

// The first two groups have no column and stay empty for a row of the table; isNoWave is passed so
// that an empty group does not count as a wave.
int TowerObj::waveCount() const {
    return countWaves({MonsterGroup1, MonsterGroup2, MonsterGroup3}, EmptyGroup::isNoWave);
}

}  // namespace velmor::model
