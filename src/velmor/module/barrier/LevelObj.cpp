/*
 * Maps the columns of a level row to members and counts the level's waves. Progress, awards and
 * the boss's definition have no column, so they keep their defaults until other code sets them.
 */
#include "velmor/module/barrier/LevelObj.h"

#include "velmor/module/barrier/Monsters.h"

namespace velmor::model {

Table<LevelObj> LevelObj::table() {
    using Row = LevelObj;
    return {"LevelObj",
            {{"BaseId", &Row::BaseId},
             {"Package", &Row::Package},
             {"Name", &Row::Name},
             {"SubName", &Row::SubName},
             {"InstanceId", &Row::InstanceId},
             {"Type", &Row::Type},
             {"Difficulty", &Row::Difficulty},
             {"Stamina", &Row::Stamina},
             {"Index", &Row::Index},
             {"Level", &Row::Level},
             {"MonsterGroup1", &Row::MonsterGroup1},
             {"MonsterGroup2", &Row::MonsterGroup2},
             {"MonsterGroup3", &Row::MonsterGroup3},
             {"BossId", &Row::BossId},
             {"Exp", &Row::Exp},
             {"GoldNum", &Row::GoldNum},
             {"InstanceResourcesB", &Row::InstanceResourcesB},
             {"InstanceResourcesS", &Row::InstanceResourcesS},
             {"MapId", &Row::MapId}}};
}

int LevelObj::waveCount() const {
    // An empty group counts here, and only "0" does not: the groups "101|102", "" and "0" make 2
    // waves.
    return countWaves({MonsterGroup1, MonsterGroup2, MonsterGroup3}, EmptyGroup::isAWave);
}

}  // namespace velmor::model
