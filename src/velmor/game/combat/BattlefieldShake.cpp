/*
 * Gives every battlefield jolt the same fixed offset, rate and count through the shared shake
 * utility.
 */
#include "velmor/game/combat/BattlefieldShake.h"

#include "core/utils/ShakeUtil.h"

namespace velmor::game {

void shakeBattlefield(DisplayObject& battlefield) {
    constexpr double kOffset = 5;
    constexpr double kRate = 50;
    constexpr int kCount = 7;
    ShakeUtil::ScreenShakeUtil(battlefield, kOffset, kRate, kCount);
}

}  // namespace velmor::game
