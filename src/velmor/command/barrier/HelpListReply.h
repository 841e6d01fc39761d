#pragma once

#include "platform/value/Value.h"
#include "velmor/events/BarrierEvent.h"

namespace velmor {

/// Gives each helper of the reply a captain, leaving out those for whom none can be made, and notes who of them are
/// friends already.
HelpList readHelpList(const Value& reply);

}  // namespace velmor
