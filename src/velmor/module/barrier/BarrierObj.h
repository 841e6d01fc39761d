#pragma once

#include "velmor/module/barrier/LevelObj.h"

namespace velmor::model {

/// A stage of the campaign: the levels that share an `InstanceId`.
class BarrierObj : public Record {
public:
    int Index = 0;  ///< Among the stages of its difficulty, from 0.
    int Name = 0;   ///< A text id.
    bool IsPass = false;
    int Difficulty = 0;
    int Level = 0;           ///< The player level needed.
    int LevelPassCount = 0;  ///< The levels cleared at least once.
    Observable<bool> IsLock{*this, "IsLock", true};
    Rows<LevelObj> LevelList;
};

}  // namespace velmor::model
