#pragma once

#include <cstdint>

#include "platform/display/DisplayObject.h"

namespace platform {

/// A rectangle of one 0xRRGGBB colour.
class Quad : public DisplayObject {
public:
    Quad(double width, double height, std::uint32_t color = 0xFFFFFF) : size_{width, height}, color_(color) {}

    /// An image's pixels are multiplied by it.
    std::uint32_t color() const { return color_; }
    void setColor(std::uint32_t color) { color_ = color; }

    Rect localBounds() const override { return {0, 0, size_.width, size_.height}; }
    void render(Painter& painter) override;

protected:
    Size naturalSize() const { return size_; }
    void setNaturalSize(Size size) { size_ = size; }

private:
    Size size_;
    std::uint32_t color_;
};

}  // namespace platform
