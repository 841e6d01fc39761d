/*
 * Draws a texture as nine pieces. `slice` cuts one axis into three spans of the texture and three
 * of the target; `render` does so for both axes and draws each pairing of a row with a column. The
 * natural size is the target's size, so setting a width or height changes the stretching.
 */
#include "platform/display/Scale9Image.h"

#include <algorithm>
#include <array>

#include "platform/render/Painter.h"

namespace platform {
namespace {

struct Span {
    double start;
    double length;
};

struct Slice {
    Span source;
    Span target;
};

/// Cuts one axis of a texture `natural` long into border, middle and border, laid out over `length`.
std::array<Slice, 3> slice(double natural, Span middle, double length, double scale) {
    // At least one unit is left for the middle: on a texture 30 long, a start of 40 becomes 29.
    const double first = std::clamp(middle.start, 0.0, std::max(natural - 1, 0.0));
    const double stretchable = std::min(std::max(middle.length, 1.0), natural - first);
    const double last = natural - first - stretchable;
    // Borders that do not fit shrink together and the middle vanishes: 10 and 10 over a length of
    // 10 get the scale 0.5.
    if ((first + last) * scale > length) scale = length / (first + last);
    const double stretched = length - (first + last) * scale;

    // Sampling between texel centres keeps the borders' colours from being smeared along a stretched middle.
    const double inset = stretched > stretchable * scale ? std::min(0.5, stretchable * 0.49) : 0;
    // With 30 natural, a middle of 10 from 10, length 100 and scale 1, the borders keep 10 and
    // source 10.5 to 19.5 fills target 10 to 90.
    return {{{{0, first}, {0, first * scale}},
             {{first + inset, stretchable - 2 * inset}, {first * scale, stretched}},
             {{natural - last, last}, {first * scale + stretched, last * scale}}}};
}

Rect rectOf(Span across, Span down) {
    return {across.start, down.start, across.length, down.length};
}

}  // namespace

Scale9Image::Scale9Image(TexturePtr texture, const Rect& grid, double textureScale)
    : Image(std::move(texture)), grid_(grid), textureScale_(textureScale) {
    setNaturalSize({naturalSize().width * textureScale, naturalSize().height * textureScale});
}

void Scale9Image::setWidth(double width) {
    setNaturalSize({std::max(0.0, width), naturalSize().height});
}

void Scale9Image::setHeight(double height) {
    setNaturalSize({naturalSize().width, std::max(0.0, height)});
}

void Scale9Image::render(Painter& painter) {
    if (!texture()) return;
    const Texture& picture = *texture();
    const Brush brush{.color = color(), .smoothing = smoothing()};
    const auto columns = slice(picture.width(), {grid_.x, grid_.width}, naturalSize().width, textureScale_);
    for (const Slice& row : slice(picture.height(), {grid_.y, grid_.height}, naturalSize().height, textureScale_)) {
        for (const Slice& column : columns) {
            painter.draw(picture, rectOf(column.source, row.source), rectOf(column.target, row.target), brush);
        }
    }
}

}  // namespace platform
