#pragma once

#include "core/Platform.h"
#include "platform/display/QuadBatch.h"

namespace velmor {

/// Many pictures as one object. Like any other it can be given anchors as it is added to a box.
using GQuadBatch = QuadBatch;

}  // namespace velmor
