#pragma once

#include "velmor/module/equipList/EquipObj.h"

namespace velmor::model {

/// What devouring some fodder would do to a piece.
struct UpgradePlan {
    /// Takes the chosen pieces in order, up to the one that lifts `piece` to its highest level.
    static UpgradePlan of(const EquipObj& piece, const EquipObjList& chosen);

    EquipObjList fodder;
    int exp = 0;        ///< The piece's total afterwards.
    int levelGain = 0;  ///< Never beyond the highest level.
    bool reachesMaxLevel = false;
};

}  // namespace velmor::model
