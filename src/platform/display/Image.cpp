/*
 * Draws a texture over the quad's bounds, tinted by its colour.
 */
#include "platform/display/Image.h"

#include "platform/render/Painter.h"

namespace platform {

Image::Image(TexturePtr texture) : Quad(0, 0) {
    setTexture(std::move(texture));
}

void Image::setTexture(TexturePtr texture) {
    texture_ = std::move(texture);
    // A size of 0 by 0 counts as unset; otherwise the new texture is stretched to the old size.
    if (naturalSize() == Size{}) readjustSize();
}

void Image::readjustSize() {
    setNaturalSize(texture_ ? Size{texture_->width(), texture_->height()} : Size{});
}

void Image::render(Painter& painter) {
    if (texture_) painter.draw(*texture_, localBounds(), {.color = color(), .smoothing = smoothing_});
}

}  // namespace platform
