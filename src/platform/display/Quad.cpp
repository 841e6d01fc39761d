/*
 * Fills the rectangle from 0, 0 to the natural size with the colour.
 */
#include "platform/display/Quad.h"

#include "platform/render/Painter.h"

namespace platform {

void Quad::render(Painter& painter) {
    painter.fill(localBounds(), {.color = color_});
}

}  // namespace platform
