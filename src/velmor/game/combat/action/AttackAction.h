#pragma once

#include "velmor/game/combat/action/BaseAction.h"

namespace velmor::game {

/// The gesture of a skill's `Attack_Animation`: 2 swings, 3 and 5 swell, 4 recoils, and any other number spins.
Ref<BaseAction> makeAttackAction(int number, CombatCard& actor);

}  // namespace velmor::game
