#pragma once

#include "platform/display/Geometry.h"

namespace velmor::VelocityUtils {

/// One step of length `speed` from the start toward the target, in whole units and on neither axis beyond the target.
/// (0, 0) once there.
platform::Point getVelocity(double speed, double startX, double startY, double targetX, double targetY);

}  // namespace velmor::VelocityUtils
