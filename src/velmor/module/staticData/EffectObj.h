#pragma once

#include "velmor/module/ConfigTable.h"

namespace velmor::model {

/// A row of effect.dat: what a buff does.
class EffectObj {
public:
    static Table<EffectObj> table();

    int BaseId = 0;
    int Name = 0;  ///< A text id.
    int Type = 0;
    int Param1 = 0;
    int Param2 = 0;
    int Param3 = 0;
    int Param4 = 0;
    int Param5 = 0;
    int Param6 = 0;
};

}  // namespace velmor::model
