#pragma once

#include "velmor/game/combat/action/BaseAction.h"

namespace velmor::game {

/// The move that brings an actor to where it strikes from. It waits for `play`; this base then stays on the spot.
class SkillAction : public BaseAction {
public:
    using BaseAction::BaseAction;

    void play() { isStarted_ = true; }

protected:
    virtual void move() { finish(); }
    /// One stride, or on arrival the end of the move.
    void runTo(Point goal);

private:
    void step() final;

    bool isStarted_ = false;
};

/// The move of a skill's `Action`: 1 runs up to the target and 2 to the middle of the scene. With any other number, or
/// without a target to run to, the actor stays.
Ref<SkillAction> makeSkillAction(int number, CombatCard& actor, CombatCard* target);

/// The walk back to the seat.
class SB : public BaseAction {
public:
    using BaseAction::BaseAction;

private:
    void step() override;
};

}  // namespace velmor::game
