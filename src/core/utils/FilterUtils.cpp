/*
 * Builds filter values from loose parameters and runs two tweened colour effects on display
 * objects. The first three functions are plain factories that put their arguments into the order
 * the filter types take. The other two start a tween whose update callback, wrapped by the
 * target's `owned`, recomputes the effect from the tween's share.
 */
#include "core/utils/FilterUtils.h"

#include <cmath>

#include "platform/display/Quad.h"
#include "platform/tween/Tween.h"

namespace velmor::FilterUtils {
namespace {

constexpr double kTintSeconds = 5;
constexpr double kTintShare = 0.5;
constexpr double kGlowStrength = 3;

// Mixes each 8-bit channel on its own, so that no carry spills into its neighbour. From 0x000000
// to 0xFF0000 at share 0.5, red is 127.5, which rounds to 128 and gives 0x800000.
std::uint32_t mixed(std::uint32_t from, std::uint32_t to, double share) {
    std::uint32_t color = 0;
    for (const int shift : {16, 8, 0}) {
        const double channel = std::lerp(from >> shift & 0xFF, to >> shift & 0xFF, share);
        color |= static_cast<std::uint32_t>(std::lround(channel)) << shift;
    }
    return color;
}

}  // namespace

platform::GlowFilter getGlowBitmapFilter(std::uint32_t color, double blurX, double blurY, double strength, int quality,
                                         double alpha) {
    return {color, alpha, blurX, blurY, strength, quality};
}

platform::DropShadowFilter getShadowBitmapFilter(std::uint32_t color, double angle, double blurX, double blurY,
                                                 double distance, double strength, int quality, double alpha) {
    return {distance, angle, color, alpha, blurX, blurY, strength, quality};
}

platform::ColorMatrixFilter getColorBitmapFilter(double brightness, double contrast, double saturation, double hue) {
    return platform::ColorMatrixFilter::adjusting(brightness, contrast, saturation, hue);
}

void loopGlowFilter(platform::Quad& target, std::uint32_t color) {
    // The starting colour is captured once. Reading it again on each update would mix from an
    // already tinted colour and compound the tint.
    const auto tint = [&target, from = target.color(), color](double share) {
        target.setColor(mixed(from, color, share * kTintShare));
    };
    platform::Tween::to(target, kTintSeconds).onUpdate(target.owned(tint));
}

platform::Ref<platform::GlowFilter> fadInOutGlowFilter(platform::DisplayObject& target, double interval,
                                                       std::uint32_t color, double blurX, double blurY) {
    // The callback and the caller share this one filter: each update overwrites its contents, so
    // the returned reference shows the growth from zero blur and strength.
    const auto glow = platform::make<platform::GlowFilter>(getGlowBitmapFilter(color, 0, 0, 0, 1));
    platform::Tween::to(target, interval).onUpdate(target.owned([=](double share) {
        *glow = getGlowBitmapFilter(color, blurX * share, blurY * share, kGlowStrength * share, 1);
    }));
    return glow;
}

}  // namespace velmor::FilterUtils
