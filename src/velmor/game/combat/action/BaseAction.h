#pragma once

#include "core/animation/AnimationItem.h"
#include "velmor/game/combat/CombatCard.h"

namespace velmor::game {

/// A fighter's animation that takes one step at each tick of the animation clock. Its fighter holds it, and ends it
/// when it goes.
class BaseAction : public AnimationItem, public model::ICombatAction, public std::enable_shared_from_this<BaseAction> {
public:
    explicit BaseAction(CombatCard& fighter) : fighter_(fighter) {}

    void addNextFunction(Callback<> next) override { next_ = std::move(next); }
    void update() final;

protected:
    /// Unless overridden, the action is over at its first tick.
    virtual void step() { finish(); }
    /// Calls the next function, the first time only.
    void handOver();
    /// Leaves the clock and hands over.
    void finish();

    CombatCard& fighter() const { return fighter_; }
    Card& face() const { return fighter_.card(); }
    void turnFace(double degrees);
    /// The face's width, art included, when no action has hold of it.
    double restingWidth() const;
    /// Scales the face across so that, upright, it is that wide.
    void squeezeFace(double width);
    /// Moves the face's pivot that far from the frame's centre, without a jump.
    void shiftPivot(Point shift);

private:
    CombatCard& fighter_;
    Callback<> next_;
};

}  // namespace velmor::game
