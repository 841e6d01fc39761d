/*
 * Sends a projectile from one start point to each target and ends the phase when no flight is
 * active. `build` checks once after the launches, which covers an empty list and targets too close
 * to fly to. Each arrival checks again.
 */
#include "velmor/game/combat/skill/FlySkill.h"

#include <algorithm>

#include "core/utils/Vector2D.h"

namespace velmor::game {
namespace {

/// A flight shorter than this many pixels takes a fixed time.
constexpr double kShortFlight = 100;
constexpr double kShortFlightSeconds = 0.3;

}  // namespace

void FlySkill::setSpeed(int speed) {
    SkillBase::setSpeed(speed);
    retimeClips();
    // From the written times, so that speeds which follow each other do not compound.
    for (auto& [flight, seconds] : flights_) flight.setDuration(seconds / speed);
}

void FlySkill::build(const FighterViews& targets) {
    for (const auto& target : targets) launchAt(target->position());
    finishIfAllArrived();
}

void FlySkill::launchAt(Point target) {
    MovieClip& projectile = *addClip(start_);
    // The pivot is at the tip, so the tip is what reaches the target.
    projectile.setPivot(projectile.width(), projectile.height() / 2);
    projectile.setScale(effect().scale);
    const double length = projectile.width();
    Vector2D heading = target - start_;
    // With the target 300 away and a projectile 80 long, 220 remain. At 0 or less it is removed
    // without flight or sound.
    const double distance = heading.getLength() - length;
    if (distance <= 0) return projectile.removeFromParent(true);

    projectile.setRotation(heading.getRadian());
    // Puts the tip one length ahead, so the tail starts at the start point.
    heading.setLength(length);
    projectile.setPosition(start_ + heading);
    const double seconds = distance < kShortFlight ? kShortFlightSeconds : effect().times / 1000.0;
    const auto arrive = owned([this, &projectile] {
        projectile.removeFromParent(true);
        finishIfAllArrived();
    });
    Tween flight = Tween::to(projectile, seconds / speed());
    flight.position(target).ease(Ease::SineIn).onComplete(arrive);
    // The unscaled seconds are kept for `setSpeed`.
    flights_.push_back({flight, seconds});
    playSound();
}

void FlySkill::finishIfAllArrived() {
    if (std::ranges::none_of(flights_, [](const Flight& flight) { return flight.tween.isActive(); })) finish();
}

}  // namespace velmor::game
