#pragma once

#include <cstdint>

#include "platform/display/Filters.h"
#include "platform/value/Ref.h"

namespace platform {
class DisplayObject;
class Quad;
}  // namespace platform

namespace velmor::FilterUtils {

platform::GlowFilter getGlowBitmapFilter(std::uint32_t color, double blurX, double blurY, double strength, int quality,
                                         double alpha = 1);
platform::DropShadowFilter getShadowBitmapFilter(std::uint32_t color, double angle, double blurX, double blurY,
                                                 double distance, double strength, int quality, double alpha = 1);
platform::ColorMatrixFilter getColorBitmapFilter(double brightness, double contrast, double saturation, double hue);

/// Tints the target halfway to `color` over five seconds.
void loopGlowFilter(platform::Quad& target, std::uint32_t color);
/// A glow for the target that grows to the given blur over `interval` seconds.
platform::Ref<platform::GlowFilter> fadInOutGlowFilter(platform::DisplayObject& target, double interval,
                                                       std::uint32_t color, double blurX, double blurY);

}  // namespace velmor::FilterUtils
