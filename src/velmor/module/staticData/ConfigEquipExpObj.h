#pragma once

#include "velmor/module/ConfigTable.h"

namespace velmor::model {

/// A row of equipmentexp.dat. For each grade: the experience within this level, and the total at which it begins.
class ConfigEquipExpObj {
public:
    static Table<ConfigEquipExpObj> table();

    int BaseId = 0;  ///< The level.
    int GrayExp = 0;
    int GrayTotalExp = 0;
    int GreenExp = 0;
    int GreenTotalExp = 0;
    int BlueExp = 0;
    int BlueTotalExp = 0;
    int PurpleExp = 0;
    int PurpleTotalExp = 0;
    int OrangeExp = 0;
    int OrangeTotalExp = 0;
};

}  // namespace velmor::model
