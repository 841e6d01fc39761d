#pragma once

#include "velmor/module/ConfigTable.h"

namespace velmor::model {

/// A row of exp.dat: a level of players and of cards.
class ConfigExpObj {
public:
    static Table<ConfigExpObj> table();

    int BaseId = 0;          ///< The level.
    int PlayerExp = 0;       ///< Within this level.
    int PlayerTotalExp = 0;  ///< At which this level begins.
    int CardExp = 0;
    int CardTotalExp = 0;
    int Stamina = 0;
    int BagSize = 0;  ///< Before what is bought, as are the two limits.
    int LeadershipLimit = 0;
    int FriendLimit = 0;
    int AddStamina = 0;
    int WarExp = 0;
    int WarGold = 0;
};

}  // namespace velmor::model
