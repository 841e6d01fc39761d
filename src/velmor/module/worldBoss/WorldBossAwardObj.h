#pragma once

#include "velmor/module/CountItem.h"

namespace velmor::model {

/// A row of bossreward.dat: what a damage rank wins.
class WorldBossAwardObj {
public:
    static constexpr int kLastKill = 10000;

    static Table<WorldBossAwardObj> table();

    int BaseId = 0;    ///< The rank, or `kLastKill`.
    std::string Item;  ///< Pairs of id and count.
    std::string Card;

    std::vector<CountItem> ItemList;
    std::vector<CountItem> CardList;
};

}  // namespace velmor::model
