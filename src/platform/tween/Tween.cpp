/*
 * Moves numeric properties of display objects a step per frame. A Tween configures a TweenMotion
 * through a weak pointer, while the loop's frame callback holds the motion itself; the target
 * keeps weak entries too, by which its tweens find one another. Each frame first uses up the
 * delay, then begin() reads the starting values and takes over contested properties, and from then
 * on progress is eased and written to the target. The setters can follow Tween::to() in any order,
 * since the motion does not advance until the loop runs its step.
 */
#include "platform/tween/Tween.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/loop/Census.h"
#include "platform/loop/Loop.h"

namespace platform {
namespace {

// Sums of sixtieths of a second fall a hair short of the end.
constexpr double kTolerance = 1e-6;

/// Told apart by address.
struct Property {
    double (DisplayObject::*get)() const;
    void (DisplayObject::*set)(double);
};

constexpr Property kX{&DisplayObject::x, &DisplayObject::setX};
constexpr Property kY{&DisplayObject::y, &DisplayObject::setY};
constexpr Property kScaleX{&DisplayObject::scaleX, &DisplayObject::setScaleX};
constexpr Property kScaleY{&DisplayObject::scaleY, &DisplayObject::setScaleY};
constexpr Property kAlpha{&DisplayObject::alpha, &DisplayObject::setAlpha};
constexpr Property kRotation{&DisplayObject::rotation, &DisplayObject::setRotation};
constexpr Property kSkewX{&DisplayObject::skewX, &DisplayObject::setSkewX};
constexpr Property kSkewY{&DisplayObject::skewY, &DisplayObject::setSkewY};
constexpr Property kWidth{&DisplayObject::width, &DisplayObject::setWidth};
constexpr Property kHeight{&DisplayObject::height, &DisplayObject::setHeight};

// One property's way from `from` to `to`. `from` is filled in only when the motion begins; a
// `control` bends the way.
struct Track {
    const Property* property;
    double to;
    std::optional<double> control;
    double from = 0;

    double at(double share) const {
        // At share 1 the end value is returned itself, as a + (b - a) can miss it by a rounding
        // error.
        const auto between = [share](double a, double b) { return share == 1 ? b : a + (b - a) * share; };
        // With a control this is a quadratic Bézier curve. From 0 over control 10 to 20, share 0.5
        // gives 5 and 15, and between those 10.
        return control ? between(between(from, *control), between(*control, to)) : between(from, to);
    }
};

}  // namespace

/// The running side of a tween. The loop holds it for as long as it and its target last.
class TweenMotion {
public:
    TweenMotion(DisplayObject& target, double seconds) : duration(seconds), target_(target) {}

    // Registers the motion with its target and with the loop. The callback captures a strong
    // reference, which keeps the motion alive when the caller drops its handle.
    static Ref<TweenMotion> start(DisplayObject& target, double seconds) {
        const auto motion = make<TweenMotion>(target, seconds);
        // Entries of ended motions are cleared out here, so the list does not grow with every
        // tween that the object ever had.
        std::erase_if(target.tweens_, [](const auto& other) { return other.expired(); });
        target.tweens_.push_back(motion);
        motion->step_ = Loop::current().eachFrame(Loop::Phase::Animate, target.owned([motion] { motion->advance(); }));
        return motion;
    }

    // Gives strong references, so the motions last while the caller works through them, whatever
    // happens to the target's list.
    static std::vector<Ref<TweenMotion>> activeOn(const DisplayObject& target) {
        std::vector<Ref<TweenMotion>> active;
        for (const auto& entry : target.tweens_) {
            if (const auto motion = entry.lock(); motion && motion->isActive()) active.push_back(motion);
        }
        return active;
    }

    // The target's lifeline is asked as well, because a callback may have destroyed the target
    // while the step was still running.
    bool isActive() const { return step_.isActive() && targetLife_.isAlive(); }
    void cancel() { step_.cancel(); }

    std::vector<Track> tracks;
    double duration;
    double delay = 0;
    Ease ease = Ease::QuadOut;
    Callback<double> onUpdate;
    Callback<> onComplete;

private:
    // Reads the starting values now and not at creation, so that a delayed tween goes on from
    // wherever the object has got to.
    void begin() {
        for (Track& track : tracks) track.from = (target_.*track.property->get)();
        // This motion is among the active ones, but `begun_` is still false for it, so it does not
        // strip its own tracks. Others still in their delay keep theirs too, and take the
        // properties over when they begin.
        for (const auto& other : activeOn(target_)) {
            if (!other->begun_) continue;
            for (const Track& track : tracks) {
                std::erase_if(other->tracks, [&](const Track& theirs) { return theirs.property == track.property; });
            }
        }
        begun_ = true;
    }

    void advance() {
        const double now = Loop::current().now();
        // The loop's time is in milliseconds, durations and delays are in seconds.
        double seconds = (now - std::exchange(lastTime_, now)) / 1000;
        if (!begun_) {
            delay -= seconds;
            if (delay > kTolerance) return;
            // What the frame ran past the delay already counts as motion: with 0.010 s of delay
            // left and a frame of 0.016 s, the motion starts 0.006 s in.
            seconds = std::max(-delay, 0.0);
            begin();
        }
        // Progress is summed as a share of the way, not as elapsed time, so a new duration affects
        // only the rest. Halfway through 2 s, a change to 1 s leaves 0.5 s to go. A duration of 0
        // ends in this very step.
        progress_ = duration > 0 ? progress_ + seconds / duration : 1;
        const bool isOver = progress_ + kTolerance >= 1;
        // The last step uses exactly 1, whatever the easing would return.
        const double share = isOver ? 1 : eased(ease, progress_);
        for (const Track& track : tracks) (target_.*track.property->set)(track.at(share));

        Loop::current().guarded([&] { onUpdate(share); });
        // `onUpdate` may have cancelled the tween or destroyed its target; neither counts as
        // completion.
        if (!isOver || !isActive()) return;
        // Cancelled before the callback, so that `onComplete` finds this tween no longer active
        // and can start another one.
        cancel();
        onComplete();
    }

    DisplayObject& target_;
    Lifeline targetLife_ = target_.lifeline();
    Subscription step_;
    // Set at creation, so the first step counts the time since then.
    double lastTime_ = Loop::current().now();
    double progress_ = 0;
    bool begun_ = false;
    census::Entry<census::tweens> counted_;
};

// Applies a change if the motion still exists and otherwise does nothing, so a handle may be used
// after its tween has ended.
template <class Change>
Tween& Tween::change(Change apply) {
    if (const auto motion = motion_.lock()) apply(*motion);
    return *this;
}

namespace {

// The track keeps the address of `property`, so pass one of the constants above and never a
// temporary. If a property is given twice, both tracks run and the later one wins, being written
// last.
auto moving(const Property& property, double to, std::optional<double> control = {}) {
    return [track = Track{&property, to, control}](TweenMotion& motion) { motion.tracks.push_back(track); };
}

}  // namespace

Tween Tween::to(DisplayObject& target, double seconds) {
    Tween tween;
    tween.motion_ = TweenMotion::start(target, seconds);
    return tween;
}

void Tween::cancelAll(DisplayObject& target) {
    for (const auto& motion : TweenMotion::activeOn(target)) motion->cancel();
}

bool Tween::isTweening(const DisplayObject& target) {
    return !TweenMotion::activeOn(target).empty();
}

Tween& Tween::x(double value) {
    return change(moving(kX, value));
}

Tween& Tween::y(double value) {
    return change(moving(kY, value));
}

Tween& Tween::scaleX(double value) {
    return change(moving(kScaleX, value));
}

Tween& Tween::scaleY(double value) {
    return change(moving(kScaleY, value));
}

Tween& Tween::alpha(double value) {
    return change(moving(kAlpha, value));
}

Tween& Tween::rotation(double radians) {
    return change(moving(kRotation, radians));
}

Tween& Tween::skewX(double radians) {
    return change(moving(kSkewX, radians));
}

Tween& Tween::skewY(double radians) {
    return change(moving(kSkewY, radians));
}

Tween& Tween::width(double value) {
    return change(moving(kWidth, value));
}

Tween& Tween::height(double value) {
    return change(moving(kHeight, value));
}

// Each axis is a track of its own with its own coordinate of the control point; the shared
// progress keeps them on one curve.
Tween& Tween::curve(Point control, Point end) {
    return change(moving(kX, end.x, control.x)).change(moving(kY, end.y, control.y));
}

Tween& Tween::ease(Ease ease) {
    return change([&](TweenMotion& motion) { motion.ease = ease; });
}

// Replaces what is left of the delay, and has no effect once the motion has begun.
Tween& Tween::delay(double seconds) {
    return change([&](TweenMotion& motion) { motion.delay = seconds; });
}

Tween& Tween::onUpdate(Callback<double> callback) {
    return change([&](TweenMotion& motion) { motion.onUpdate = std::move(callback); });
}

Tween& Tween::onComplete(Callback<> callback) {
    return change([&](TweenMotion& motion) { motion.onComplete = std::move(callback); });
}

bool Tween::isActive() const {
    const auto motion = motion_.lock();
    return motion && motion->isActive();
}

void Tween::cancel() {
    change([](TweenMotion& motion) { motion.cancel(); });
}

double Tween::duration() const {
    const auto motion = motion_.lock();
    return motion ? motion->duration : 0;
}

void Tween::setDuration(double seconds) {
    change([&](TweenMotion& motion) { motion.duration = seconds; });
}

}  // namespace platform
