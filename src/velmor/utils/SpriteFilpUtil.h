#pragma once

#include "platform/display/DisplayObject.h"

namespace velmor::SpriteFilpUtil {

/// Mirrors left to right. The object keeps its place: its pivot moves to its far edge when it next reaches the stage.
void filp(platform::DisplayObject& object);
/// Mirrors top to bottom, about its pivot.
void vali(platform::DisplayObject& object);

}  // namespace velmor::SpriteFilpUtil
