/*
 * Shakes a display object by repeatedly throwing it off its resting place and tweening it back.
 * One subscription and one lifeline, shared by all callers, record the running shake.
 */
#include "core/utils/ShakeUtil.h"

#include "platform/loop/Loop.h"
#include "platform/tween/Tween.h"

namespace velmor::ShakeUtil {
namespace {

using platform::Point;
using platform::Tween;

platform::Subscription jolts;
platform::Lifeline shaken;

double randomWithin(double offset) {
    return (platform::Loop::current().random().next() * 2 - 1) * offset;
}

}  // namespace

bool Shakeing() {
    // The lifeline is needed too, as the subscription alone is not taken as proof that the target
    // still exists.
    return jolts.isActive() && shaken.isAlive();
}

void ScreenShakeUtil(platform::DisplayObject& target, double offset, double rate, int count) {
    if (Shakeing()) return;
    const Point rest = target.position();
    shaken = target.lifeline();
    jolts = target.every(1000 / rate, [&target, rest, offset, rate, left = count]() mutable {
        // Stops the previous jolt's return tween, which would otherwise keep moving the target.
        Tween::cancelAll(target);
        // With a count of 3, two ticks jolt and the third restores the resting place and ends the
        // shake.
        if (--left > 0) {
            target.setPosition(rest + Point{randomWithin(offset), randomWithin(offset)});
            Tween::to(target, 1 / rate).position(rest);
        } else {
            target.setPosition(rest);
            jolts.cancel();
        }
    });
}

}  // namespace velmor::ShakeUtil
