#pragma once

#include "core/Platform.h"
#include "platform/display/Geometry.h"

namespace velmor::game {

/// The centre of seat 1 to 18 on a field of that size. Each side is a grid of three by three in the middle of its half,
/// numbered down its columns from the front one.
Point seatCenter(int seat, Size field);

}  // namespace velmor::game
