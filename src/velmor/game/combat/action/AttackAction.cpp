/*
 * Changes the angle, scale or width of an attacker's face by a fixed amount per tick until it is
 * back at rest. The tilt and the bow draw hand over at their farthest backward point, so whatever
 * comes next starts with the forward stroke. The spin and the swell hand over only through
 * `finish`.
 */
#include "velmor/game/combat/action/AttackAction.h"

#include "platform/value/Number.h"

namespace velmor::game {
namespace {

/// One turn clockwise.
class A1 : public BaseAction {
public:
    using BaseAction::BaseAction;

private:
    static constexpr int kDegreesPerTick = 40;

    void step() override {
        turnFace(angle_);
        angle_ += kDegreesPerTick;
        // Ticks one to nine draw 0 to 320 degrees. The ninth also brings the angle to 360, so the
        // face is set upright again in that same tick.
        if (angle_ < 360) return;
        turnFace(0);
        finish();
    }

    int angle_ = 0;
};

/// Tilts back, hands over, and swings forward.
class A2 : public BaseAction {
public:
    using BaseAction::BaseAction;

private:
    static constexpr int kDegreesPerTick = 10;
    static constexpr int kReach = 40;
    static constexpr double kSwingScale = 0.8;

    void step() override {
        turnFace(angle_);
        angle_ += turn_;
        // The fourth tick draws -30 and reaches -40, which turns the swing round. The next angle
        // is -30, so this branch runs once. The twelfth tick reaches 40 and puts the face at rest.
        if (angle_ <= -kReach) {
            turn_ = kDegreesPerTick;
            face().setScale(kSwingScale);
            handOver();
        } else if (angle_ >= kReach) {
            face().setScale(1);
            turnFace(0);
            finish();
        }
    }

    int angle_ = 0;
    int turn_ = -kDegreesPerTick;
};

/// Swells and shrinks again.
class A3 : public BaseAction {
public:
    using BaseAction::BaseAction;

private:
    static constexpr double kGrowth = 0.1;
    /// Three steps added one by one come to a hair more than this.
    static constexpr double kLargest = 1.3;

    void step() override {
        scale_ += growth_;
        if (scale_ > kLargest) growth_ = -kGrowth;
        // The scale runs 1.1, 1.2, 1.3 and back down, ending at the sixth tick. The lower bound
        // keeps rounding from leaving the face under its full size.
        face().setScale(std::max(scale_, 1.0));
        if (scale_ <= 1) finish();
    }

    double scale_ = 1;
    double growth_ = kGrowth;
};

/// Draws back toward its rear edge like a bow, hands over, and springs out.
class A4 : public BaseAction {
public:
    explicit A4(CombatCard& actor) : BaseAction(actor), width_(restingWidth()) {
        const double half = face().frameCenter().x;
        // With the pivot on the rear edge, left for an own fighter and right for the other side,
        // that edge stays put while the width changes.
        shiftPivot({actor.isSelf() ? -half : half, 0});
    }

private:
    static constexpr double kDraw = 40;
    static constexpr double kDrawPerTick = 10;
    static constexpr double kSpringPerTick = 12;

    void step() override {
        width_ += isDrawn_ ? kSpringPerTick : -kDrawPerTick;
        squeezeFace(width_);
        if (!isDrawn_) {
            // A face 100 wide shrinks to 60 in four ticks and hands over, then grows through 72,
            // 84 and 96. The step to 108 passes the resting width, so scale and pivot are restored
            // at once.
            isDrawn_ = width_ <= toInt(restingWidth() - kDraw);
            if (isDrawn_) handOver();
        } else if (width_ >= restingWidth()) {
            face().setScaleX(1);
            shiftPivot({});
            finish();
        }
    }

    double width_;
    bool isDrawn_ = false;
};

using A5 = A3;

}  // namespace

Ref<BaseAction> makeAttackAction(int number, CombatCard& actor) {
    switch (number) {
        case 2: return make<A2>(actor);
        case 3: return make<A3>(actor);
        case 4: return make<A4>(actor);
        case 5: return make<A5>(actor);
        default: return make<A1>(actor);
    }
}

}  // namespace velmor::game
