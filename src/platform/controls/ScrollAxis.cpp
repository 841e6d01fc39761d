/*
 * Moves a scroll position through four states: still, held by a finger, coasting and gliding. A
 * drag records recent finger samples, from which release either starts a coast or glides back into
 * range. The owner must call advance with the elapsed seconds for the position to move by itself;
 * a coast that grows slow turns into a glide, and a finished glide into rest.
 */
#include "platform/controls/ScrollAxis.h"

#include <algorithm>
#include <cmath>

#include "platform/tween/Ease.h"

namespace platform {
namespace {

/// The share of a drag beyond an end that the content follows.
constexpr double kElasticity = 0.33;
constexpr double kSpringBackSeconds = 0.3;
/// Only this last stretch of a drag gives its speed, so a finger that rests before it lifts throws nothing.
constexpr double kFlickMilliseconds = 100;

/// Speed falls by the factor e this many times a second.
constexpr double kFriction = 2.5;
constexpr double kFrictionBeyondEnd = 40;
constexpr double kMaxSpeed = 5000;
constexpr double kFlyingSpeed = 120;
constexpr double kRestSpeed = 20;

}  // namespace

double ScrollAxis::clamped(double position) const {
    return std::clamp(position, 0.0, range_);
}

void ScrollAxis::setRange(double range) {
    range_ = std::max(0.0, range);
    glideTarget_ = clamped(glideTarget_);
    // A moving or held position is left alone, to avoid a jump; its next glide ends inside the new
    // range.
    if (motion_ == Motion::Still) position_ = clamped(position_);
}

void ScrollAxis::glideTo(double target, double seconds) {
    glideFrom_ = position_;
    glideTarget_ = clamped(target);
    glideSeconds_ = seconds;
    glideElapsed_ = 0;
    if (seconds <= 0) position_ = glideTarget_;
    motion_ = position_ == glideTarget_ ? Motion::Still : Motion::Gliding;
}

void ScrollAxis::glideBy(double distance, double seconds) {
    // Counts from the target of a running glide: at 40 on the way to 100, adding 50 leads to 150.
    glideTo((motion_ == Motion::Gliding ? glideTarget_ : position_) + distance, seconds);
}

void ScrollAxis::grab(double finger, double time) {
    const double inside = clamped(position_);
    // Undoes the elasticity, so content caught beyond an end does not jump: at -33 the grip is the
    // finger - 100, which drag turns back into -33.
    grip_ = finger + inside + (position_ - inside) / kElasticity;
    samples_ = {{finger, time}};
    motion_ = Motion::Held;
}

void ScrollAxis::drag(double finger, double time) {
    if (motion_ != Motion::Held) return grab(finger, time);
    const double wanted = grip_ - finger;
    position_ = clamped(wanted) + (wanted - clamped(wanted)) * kElasticity;
    samples_.push_back({finger, time});
    while (time - samples_.front().time > kFlickMilliseconds) samples_.pop_front();
}

void ScrollAxis::release(double time) {
    if (motion_ != Motion::Held) return;
    const Sample first = samples_.front();
    const Sample last = samples_.back();
    // Needs a recent last sample and two different times, which also keeps the division below from
    // having a zero divisor.
    const bool isFlick = time - last.time < kFlickMilliseconds && last.time > first.time;
    if (!isFlick || position_ != clamped(position_)) return glideTo(position_, kSpringBackSeconds);
    // Content moves against the finger: from 300 to 280 in 50 ms gives 20 / 50 * 1000 = 400 units
    // per second.
    velocity_ = std::clamp((first.finger - last.finger) / (time - first.time) * 1000, -kMaxSpeed, kMaxSpeed);
    motion_ = Motion::Coasting;
}

bool ScrollAxis::isMoving() const {
    return motion_ == Motion::Coasting || motion_ == Motion::Gliding;
}

bool ScrollAxis::isFlying() const {
    return motion_ == Motion::Coasting && std::abs(velocity_) > kFlyingSpeed;
}

void ScrollAxis::advance(double seconds) {
    if (motion_ == Motion::Coasting) return coast(seconds);
    if (motion_ != Motion::Gliding) return;
    glideElapsed_ += seconds;
    if (glideElapsed_ >= glideSeconds_) return glideTo(glideTarget_, 0);
    position_ = glideFrom_ + (glideTarget_ - glideFrom_) * eased(Ease::QuadOut, glideElapsed_ / glideSeconds_);
}

void ScrollAxis::coast(double seconds) {
    const double friction = position_ == clamped(position_) ? kFriction : kFrictionBeyondEnd;
    const double kept = std::exp(-friction * seconds);
    // Adds the exact distance covered while the speed decays, so frame length does not matter
    // under constant friction. Slowing from 500 to 20 inside the range covers 480 / 2.5 = 192
    // units.
    position_ += velocity_ * (1 - kept) / friction;
    velocity_ *= kept;
    if (std::abs(velocity_) < kRestSpeed) glideTo(std::round(position_), kSpringBackSeconds);
}

}  // namespace platform
