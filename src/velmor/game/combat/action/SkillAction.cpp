/*
 * Moves a fighter by one stride per tick, out to its striking place and later back to its seat. A
 * `SkillAction` ignores ticks until `play`, then calls `move`, which in the running variants goes
 * through `runTo` until no stride is left. `SB` needs no `play` and sets off at its first tick.
 */
#include "velmor/game/combat/action/SkillAction.h"

#include "core/utils/VelocityUtils.h"
#include "velmor/GameConfig.h"

namespace velmor::game {
namespace {

constexpr double kStride = 30;
constexpr double kStandOff = 20;

/// False when there is no step left to take.
bool strideToward(DisplayObject& view, Point goal) {
    const Point stride = VelocityUtils::getVelocity(kStride, view.x(), view.y(), goal.x, goal.y);
    view.setPosition(view.position() + stride);
    return stride != Point{};
}

/// Runs up to the target.
class S1 : public SkillAction {
public:
    // The weak pointer lets the target disappear during the run. The goal then keeps its last
    // height.
    S1(CombatCard& actor, CombatCard& target) : SkillAction(actor), target_(target.weak_from_this()) {
        // The side is chosen once, at construction. With the target at 500, its card 80 wide and
        // the actor to its left, x becomes 500 - 80 - 20 = 400.
        goal_.x = actor.x() < target.x() ? target.x() - target.card().cardWidth() - kStandOff
                                         : target.x() + target.cardWidth() + kStandOff;
        goal_.y = target.y();
    }

private:
    void move() override {
        // Only the height follows a target that moves.
        if (const auto target = target_.lock()) goal_.y = target->y();
        runTo(goal_);
    }

    std::weak_ptr<DisplayObject> target_;
    Point goal_;
};

/// Runs to the middle of the scene.
class S2 : public SkillAction {
public:
    using SkillAction::SkillAction;

private:
    void move() override { runTo({GameConfig::COMBAT_SCENE_W / 2.0, GameConfig::COMBAT_SCENE_H / 2.0}); }
};

}  // namespace

void SkillAction::runTo(Point goal) {
    if (strideToward(fighter(), goal)) return;
    fighter().setPosition(goal);
    fighter().setRotation(0);
    finish();
}

void SkillAction::step() {
    if (isStarted_) move();
}

Ref<SkillAction> makeSkillAction(int number, CombatCard& actor, CombatCard* target) {
    // Number 1 without a target falls through to the base, which stays in place.
    if (number == 1 && target) return make<S1>(actor, *target);
    if (number == 2) return make<S2>(actor);
    return make<SkillAction>(actor);
}

void SB::step() {
    if (!strideToward(fighter(), fighter().seatCenter())) finish();
}

}  // namespace velmor::game
