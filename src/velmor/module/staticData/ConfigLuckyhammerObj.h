#pragma once

#include "velmor/module/ConfigTable.h"

namespace velmor::model {

/// A row of luckyhammer.dat: a prize of the lucky egg.
class ConfigLuckyhammerObj {
public:
    static Table<ConfigLuckyhammerObj> table();

    int BaseId = 0;
    int Gid = 0;  ///< The gift.
    int Show = 0;
    int Postition = 0;  ///< Orders the board.
    int Probability = 0;
};

}  // namespace velmor::model
