#pragma once

#include "velmor/game/combat/action/BaseAction.h"

namespace velmor::game {

/// Fades a new fighter in.
class I1 : public BaseAction {
public:
    explicit I1(CombatCard& fighter);

private:
    void step() override;
};

/// Bubbles `CARD_DIE` and fades the fighter into a tombstone. The fade outlasts the action.
class DieAction : public BaseAction {
public:
    explicit DieAction(CombatCard& fighter);
};

/// Takes the tombstone away and fades the fighter back in. The fade outlasts the action.
class ResurrectionAction : public BaseAction {
public:
    explicit ResurrectionAction(CombatCard& fighter);
};

}  // namespace velmor::game
