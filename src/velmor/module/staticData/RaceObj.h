#pragma once

#include "velmor/module/ConfigTable.h"

namespace velmor::model {

/// A row of race.dat: the arena's award for a place, which grows with the player's level.
class RaceObj {
public:
    static Table<RaceObj> table();

    int BaseId = 0;  ///< The place.
    int BaseGold = 0;
    int GrowGold = 0;
    int BaseHonour = 0;
    int GrowHonour = 0;
};

}  // namespace velmor::model
