#pragma once

#include "core/Platform.h"
#include "platform/display/Image.h"

namespace velmor {

/// A plain picture. It is no control, so a box's alignment passes it over; give it anchors as it is added.
using GImage = Image;

}  // namespace velmor
