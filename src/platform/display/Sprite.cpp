/*
 * Draws the children as they are, or between the painter's content and mask steps when a mask is
 * set.
 */
#include "platform/display/Sprite.h"

#include "platform/render/Painter.h"

namespace platform {

void Sprite::render(Painter& painter) {
    if (!mask_) return DisplayObjectContainer::render(painter);
    if (!painter.clip(mask_->bounds())) return;
    painter.beginContent();
    {
        // Ends before the mask is drawn, so the children's state does not reach it.
        const Painter::Scope scope(painter);
        DisplayObjectContainer::render(painter);
    }
    painter.beginMask();
    mask_->paint(painter);
    painter.endMask();
}

}  // namespace platform
