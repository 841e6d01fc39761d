/*
 * Builds a nine-part grid whose middle covers the other axis whole, so that axis has no borders.
 * Without a texture the grid stays empty.
 */
#include "platform/display/Scale3Image.h"

namespace platform {

Scale3Image::Scale3Image(const TexturePtr& texture, double first, double middle, Direction direction,
                         double textureScale)
    : Scale9Image(texture, {}, textureScale) {
    if (!texture) return;
    setGrid(direction == Direction::Horizontal ? Rect{first, 0, middle, texture->height()}
                                               : Rect{0, first, texture->width(), middle});
}

}  // namespace platform
