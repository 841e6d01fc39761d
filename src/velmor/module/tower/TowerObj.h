#pragma once

#include "velmor/module/CountItem.h"

namespace velmor::model {

/// A row of tower.dat: one level of the tower.
class TowerObj : public Record {
public:
    static Table<TowerObj> table();

    int BaseId = 0;  ///< (floor - 1) * 50 + level.
    std::string Name;
    int Level = 0;  ///< The player level needed.
    int Stamina = 0;
    std::string MonsterGroup3;  ///< Card definition ids joined by "|".
    int Exp = 0;
    int GoldNum = 0;
    int MapId = 0;

    std::string MonsterGroup1, MonsterGroup2;  ///< No column fills the earlier waves.
    std::vector<CountItem> AwardItem;          ///< What may drop, uncounted. May hold repeats.

    int waveCount() const;
};

}  // namespace velmor::model
