#pragma once

#include "velmor/module/ConfigTable.h"

namespace velmor::model {

/// A row of equipmentrate.dat: a master of the smithy.
class EquipmentrateObj : public Record {
public:
    static Table<EquipmentrateObj> table();

    int BaseId = 0;
    int Name = 0;  ///< A text id.
    int Gray = 0;
    int Green = 0;
    int Blue = 0;
    int Purple = 0;
    int Orange = 0;
    int Bad = 0;
    int Gold = 0;   ///< The price of a piece.
    int Money = 0;  ///< The price of calling the master, or 0 for one who cannot be called.
    int Rate = 0;

    Observable<int> IsLock{*this, "IsLock"};  ///< Not 0 while the master is at hand.
};

}  // namespace velmor::model
