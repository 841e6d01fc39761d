/*
 * Renders an object into an off-screen buffer and pastes the pixels into a bitmap of the object's
 * whole size.
 */
#include "velmor/utils/DisplayObjectUtil.h"

#include <algorithm>

#include "platform/display/Quad.h"
#include "platform/display/RenderTexture.h"
#include "platform/value/Number.h"
#include "velmor/Config.h"

namespace velmor::DisplayObjectUtil {

Bitmap copyAsBitmapData(DisplayObject& object, bool transparent, std::uint32_t background) {
    const Rect bounds = object.localBounds();
    const int width = toInt(bounds.width);
    const int height = toInt(bounds.height);
    if (width <= 0 || height <= 0) return {};

    RenderTexture buffer(std::min(width, Config::SWF_W), std::min(height, Config::SWF_H));
    if (!transparent) buffer.draw(*make<Quad>(width, height, background));
    // Moves the top left corner of the bounds to 0, 0: bounds that start at x = -20 are drawn 20
    // to the right.
    buffer.draw(object, {.tx = -bounds.x, .ty = -bounds.y});

    // Keeps the full size; what lies past the buffer stays transparent or `background`.
    Bitmap copy(width, height, transparent ? Rgba{} : Rgba::of(background));
    copy.paste(buffer.readBack(), 0, 0);
    return copy;
}

}  // namespace velmor::DisplayObjectUtil
