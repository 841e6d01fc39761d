#pragma once

#include "platform/display/Bitmap.h"
#include "platform/display/DisplayObject.h"

namespace velmor::DisplayObjectUtil {

/// The pixels of the object's own bounds, at full opacity and as far as the stage's size reaches. `background`
/// (0xRRGGBB) lies beneath them unless the copy is transparent.
platform::Bitmap copyAsBitmapData(platform::DisplayObject& object, bool transparent = true,
                                  std::uint32_t background = 0xCCCCCC);

}  // namespace velmor::DisplayObjectUtil
