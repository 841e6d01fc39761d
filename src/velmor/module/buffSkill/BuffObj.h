#pragma once

#include <string>

#include "velmor/module/ConfigTable.h"

namespace velmor::model {

/// A lasting effect, a captain skill or a passive skill: one row of buff.dat.
class BuffObj {
public:
    static Table<BuffObj> table();

    int BaseId = 0;
    int Name = 0;  ///< A text id, as is `Desc`.
    int Desc = 0;
    int Type = 0;
    std::string ClassName = "0";  ///< The icon's texture, or "0".
    int EffectLyer = 0;
    int EffectAdd = 0;
    int EffectHold = 0;
    int EffectRemove = 0;
    int Helpful = 0;
    int Overlapped = 0;
    int Bouts = 0;
    int EndType = 0;
    int Vocation = 0;
    std::string EffectList;  ///< The id of a row of effect.dat.
    std::string Package;     ///< No column fills it.
};

}  // namespace velmor::model
