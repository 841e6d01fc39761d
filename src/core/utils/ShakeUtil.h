#pragma once

#include "platform/display/DisplayObject.h"

/// One shake at a time in the whole client.
namespace velmor::ShakeUtil {

/// True while a shake runs. A shake also ends with its target.
bool Shakeing();

/// Jolts the target `count` times, `rate` times a second, by up to `offset` on each axis, and puts it back where it
/// stood. Cancels the target's tweens. Does nothing while a shake runs.
void ScreenShakeUtil(platform::DisplayObject& target, double offset, double rate, int count);

}  // namespace velmor::ShakeUtil
