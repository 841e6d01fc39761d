/*
 * Computes one movement step per call by splitting the speed along the direction to the target.
 */
#include "core/utils/VelocityUtils.h"

#include <cmath>

#include "platform/value/Number.h"

namespace velmor::VelocityUtils {
namespace {

double wholeStep(double step, double distanceLeft) {
    // Capping each axis separately prevents overshoot. At speed 5 with (30, 40) left, the step is
    // (3, 4); with nothing left, it is 0.
    return platform::roundHalfUp(std::abs(distanceLeft) <= std::abs(step) ? distanceLeft : step);
}

}  // namespace

platform::Point getVelocity(double speed, double startX, double startY, double targetX, double targetY) {
    const platform::Point left{targetX - startX, targetY - startY};
    const double angle = std::atan2(left.y, left.x);
    return {wholeStep(speed * std::cos(angle), left.x), wholeStep(speed * std::sin(angle), left.y)};
}

}  // namespace velmor::VelocityUtils
