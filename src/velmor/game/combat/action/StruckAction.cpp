/*
 * Deforms the face of a struck fighter tick by tick and lets it spring back. Both reactions end
 * through their public `reset`, so running out and being cut short restore the face in the same
 * way. A number without a reaction gets the plain base action, which still hands over at its first
 * tick.
 */
#include "velmor/game/combat/action/StruckAction.h"

#include <algorithm>

namespace velmor::game {
namespace {

using T0 = BaseAction;

/// Tips away from the middle of the field and springs back.
class T6 : public BaseAction {
public:
    explicit T6(CombatCard& target) : BaseAction(target), outward_(target.isSelf() ? -1 : 1) {
        const Point half = face().frameCenter();
        // The pivot goes halfway from the frame's centre to its outer side and its bottom, so the
        // face tips about that point.
        shiftPivot({outward_ * half.x / 2, half.y / 2});
    }

    void reset() override {
        fighter().reset();
        face().setScaleX(1);
        finish();
    }

private:
    static constexpr int kDegreesPerTick = 4;
    static constexpr int kFarthest = 25;
    static constexpr double kScalePerTick = 0.1;
    static constexpr double kNarrowest = 0.75;

    void step() override {
        // Taken before the angle advances. The tilt climbs by 4 to 24, stops at 25, and falls
        // through 21 to 1. The next angle, -3, counts as 0, so the face ends exactly upright at
        // tick fifteen.
        const int tilt = std::max(angle_, 0);
        angle_ += turn_;
        if (angle_ > kFarthest) {
            angle_ = kFarthest;
            turn_ = -kDegreesPerTick;
        }
        scale_ = std::clamp(scale_ + growth_, kNarrowest, 1.0);
        // The clamp returns the bound itself, which makes the exact comparison work.
        if (scale_ == kNarrowest) growth_ = kScalePerTick;

        turnFace(outward_ * tilt);
        face().setScaleX(scale_);
        // The first tick also has no tilt, but its scale of 0.9 keeps the reaction going.
        if (tilt == 0 && scale_ == 1) reset();
    }

    int outward_;
    int angle_ = 0;
    int turn_ = kDegreesPerTick;
    double scale_ = 1;
    double growth_ = -kScalePerTick;
};

/// Narrows and widens again.
class T7 : public BaseAction {
public:
    explicit T7(CombatCard& target) : BaseAction(target), width_(restingWidth()) {}

    void reset() override {
        face().setScaleX(1);
        finish();
    }

private:
    static constexpr double kPixelsPerTick = 10;
    static constexpr double kNarrowest = 0.8;

    void step() override {
        width_ += growth_;
        // A face 100 wide goes 90, 80, 70. Only 70 is under the limit of 80, so it turns there and
        // is back at 100 on the sixth tick.
        if (width_ < restingWidth() * kNarrowest) growth_ = kPixelsPerTick;
        squeezeFace(width_);
        if (width_ >= restingWidth()) reset();
    }

    double width_;
    double growth_ = -kPixelsPerTick;
};

using T8 = T7;

}  // namespace

Ref<BaseAction> makeStruckAction(int number, CombatCard& target) {
    switch (number) {
        case 6: return make<T6>(target);
        case 7: return make<T7>(target);
        case 8: return make<T8>(target);
        default: return make<T0>(target);
    }
}

}  // namespace velmor::game
