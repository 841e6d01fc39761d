#pragma once

#include "platform/value/Value.h"
#include "velmor/module/wipeOut/SweepReward.h"

namespace velmor {

/// Reads a "pk.sweep" reply whose sections have been applied, and floats the stamina that a campaign run took.
model::SweepReward readSweep(const Value& reply);

}  // namespace velmor
