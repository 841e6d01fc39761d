/*
 * Feeds the chosen pieces to one piece in order, without changing it, and stops at the one that
 * reaches the highest level; later ones stay out of `fodder`.
 */
#include "velmor/module/equipList/UpgradePlan.h"

#include <algorithm>

namespace velmor::model {

UpgradePlan UpgradePlan::of(const EquipObj& piece, const EquipObjList& chosen) {
    const int maxLevel = piece.ConfigObj->MaxLevel;
    UpgradePlan plan{.exp = piece.Exp};
    for (const auto& next : chosen) {
        plan.fodder.push_back(next);
        plan.exp += next->AwardExp;
        const int level = std::min(piece.getBasicAttributes(plan.exp).level, maxLevel);
        // The piece's own level is not capped, so the difference may be negative.
        plan.levelGain = std::max(0, level - piece.Level);
        plan.reachesMaxLevel = level == maxLevel;
        if (plan.reachesMaxLevel) break;
    }
    return plan;
}

}  // namespace velmor::model
