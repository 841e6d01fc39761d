#pragma once

#include "velmor/game/combat/action/BaseAction.h"

namespace velmor::game {

/// The reaction of a skill's `Struck_Animation`: 6 staggers, 7 and 8 flinch, and any other number shows nothing. Each
/// leaves the face at rest, whatever had hold of it when the reaction began.
Ref<BaseAction> makeStruckAction(int number, CombatCard& target);

}  // namespace velmor::game
