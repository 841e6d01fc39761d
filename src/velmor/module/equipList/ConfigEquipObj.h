#pragma once

#include <string>

#include "velmor/module/ConfigTable.h"
#include "velmor/module/card/StatColumns.h"

namespace velmor::model {

/// An equipment definition: one row of equipment.dat.
class ConfigEquipObj : public StatColumns {
public:
    static Table<ConfigEquipObj> table();

    int BaseId = 0;
    int Name = 0;  ///< A text id, as is `Desc`.
    int Desc = 0;
    std::string ResourceId;  ///< The picture's name.
    int Flags = 0;
    int Quality = 0;  ///< The colour grade; 0 is junk, good only for selling.
    int Type = 0;
    int MaxLevel = 0;
    int Power = 0;  ///< The experience that a piece gives as fodder beyond its own.
    int Money = 0;
    int IsEquipment = 0;

    bool IsBuy = false;  ///< A gift pack of the shop holds it.
};

}  // namespace velmor::model
