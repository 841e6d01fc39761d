/*
 * Records an object's drawing as a list, then rasterizes that list onto the page's pixels.
 */
#include "platform/display/RenderTexture.h"

#include "platform/display/DisplayObject.h"
#include "platform/display/TexturePage.h"
#include "platform/render/Painter.h"
#include "platform/render/Rasterizer.h"

namespace platform {

RenderTexture::RenderTexture(int width, int height) : Texture(*fromBitmap(Bitmap(width, height))) {}

void RenderTexture::draw(DisplayObject& object, const Matrix& transform) {
    DrawList list;
    Painter painter(list, {}, content());
    painter.enter(transform, 1, object.blendMode());
    // Calling `render` rather than `paint` leaves out the object's own placement; `transform`
    // stands in for it.
    object.render(painter);
    rasterize(list, page()->edit());
}

const Bitmap& RenderTexture::readBack() const {
    return page()->pixels();
}

}  // namespace platform
