#pragma once

#include "velmor/module/CountItem.h"

namespace velmor {

/// The card, item and equipment definitions, for the steps of the hand-out that follow theirs.
model::Definitions allDefinitions();

}  // namespace velmor
