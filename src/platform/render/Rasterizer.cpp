/*
 * Paints a draw list in plain memory, pixel by pixel. Steps run in list order against the topmost
 * bitmap: the target itself, or the last of the layers that mask steps push and pop. Each quad is
 * clipped, mapped back to its texture and blended; the end of a mask joins the top two layers and
 * paints them on what lies beneath. Colours are premultiplied, so an opacity scales all four
 * channels alike.
 */
#include "platform/render/Rasterizer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/display/TexturePage.h"
#include "platform/render/DrawList.h"

namespace platform {
namespace {

// Treats both as fractions of 255 and rounds to the nearest: 200 and 127 give 25527 / 255, which
// is 100.
int times(int a, int b) {
    return (a * b + 127) / 255;
}

Rgba tinted(Rgba pixel, Rgba tint) {
    const auto channel = [](int a, int b) { return static_cast<std::uint8_t>(times(a, b)); };
    return {channel(pixel.r, tint.r), channel(pixel.g, tint.g), channel(pixel.b, tint.b), channel(pixel.a, tint.a)};
}

// `kept` is the share of the lower colour that survives. In Normal mode 128 at alpha 128 over 200
// keeps 127 of 255, so the result is 128 + 100 = 228. The cap matters for Add, where a plain sum
// can pass 255 and would wrap in a byte.
Rgba blended(Rgba over, Rgba under, BlendMode mode) {
    const auto channel = [&](int top, int bottom) {
        const int kept = mode == BlendMode::Add ? 255 : 255 - (mode == BlendMode::Screen ? top : over.a);
        const int added = mode == BlendMode::Multiply ? times(top, bottom) : top;
        return static_cast<std::uint8_t>(std::min(added + times(bottom, kept), 255));
    };
    return {channel(over.r, under.r), channel(over.g, under.g), channel(over.b, under.b), channel(over.a, under.a)};
}

// Clamps before the cast, because converting a double beyond the range of `int` is undefined.
int within(double value, int low, int size) {
    return static_cast<int>(std::clamp<double>(value, low, low + size));
}

void drawQuad(const Vertex* corner, const DrawStep& step, Bitmap& target) {
    const Vertex &origin = corner[0], &right = corner[1], &below = corner[2];
    const double acrossX = right.x - origin.x, acrossY = right.y - origin.y;
    const double downX = below.x - origin.x, downY = below.y - origin.y;
    // Signed: a mirrored quad gives a negative area, and dividing by it below still yields
    // fractions from 0 to 1. A quad squashed to a line has no area and is skipped.
    const double area = acrossX * downY - acrossY * downX;
    if (!std::isnormal(area)) return;

    const Bitmap* page = step.page ? &step.page->pixels() : nullptr;
    const auto [minX, maxX] = std::minmax({origin.x, right.x, below.x, corner[3].x});
    const auto [minY, maxY] = std::minmax({origin.y, right.y, below.y, corner[3].y});
    // The ends are exclusive, hence the + 1: a quad from 2.3 to 5.7 visits pixels 2 to 5.
    const int left = within(minX, step.clip.x, step.clip.width), endX = within(maxX + 1, step.clip.x, step.clip.width);
    const int top = within(minY, step.clip.y, step.clip.height), endY = within(maxY + 1, step.clip.y, step.clip.height);
    for (int y = top; y < endY; ++y) {
        for (int x = left; x < endX; ++x) {
            // Tests the pixel's centre.
            const double dx = x + 0.5 - origin.x, dy = y + 0.5 - origin.y;
            const double across = (dx * downY - dy * downX) / area, down = (dy * acrossX - dx * acrossY) / area;
            // Half-open, so quads laid side by side do not both paint a centre on their shared
            // edge.
            if (across < 0 || across >= 1 || down < 0 || down >= 1) continue;
            Rgba colour = origin.colour;
            if (page) {
                const double u = origin.u + across * (right.u - origin.u) + down * (below.u - origin.u);
                const double v = origin.v + across * (right.v - origin.v) + down * (below.v - origin.v);
                colour = tinted(page->pixel(static_cast<int>(u * page->width()), static_cast<int>(v * page->height())),
                                colour);
            }
            target.setPixel(x, y, blended(colour, target.pixel(x, y), step.blendMode));
        }
    }
}

void drawMasked(const Bitmap& content, const Bitmap& mask, const PixelRect& area, Bitmap& target) {
    for (int y = area.y; y < area.y + area.height; ++y) {
        for (int x = area.x; x < area.x + area.width; ++x) {
            const std::uint8_t opacity = mask.pixel(x, y).a;
            const Rgba shown = tinted(content.pixel(x, y), {opacity, opacity, opacity, opacity});
            target.setPixel(x, y, blended(shown, target.pixel(x, y), BlendMode::Normal));
        }
    }
}

}  // namespace

void rasterize(const DrawList& list, Bitmap& target) {
    std::vector<Bitmap> layers;
    // Looked up anew for each use, since pushing a layer may move the others in memory.
    const auto top = [&]() -> Bitmap& { return layers.empty() ? target : layers.back(); };
    const auto pop = [&] {
        Bitmap layer = std::move(layers.back());
        layers.pop_back();
        return layer;
    };
    for (const DrawStep& step : list.steps) {
        if (step.kind == DrawStep::Kind::Quads) {
            for (int quad = step.firstQuad; quad < step.firstQuad + step.quadCount; ++quad) {
                drawQuad(&list.vertices[static_cast<std::size_t>(quad) * 4], step, top());
            }
        } else if (step.kind == DrawStep::Kind::EndMask) {
            // The mask was pushed last, so it comes off first.
            const Bitmap mask = pop();
            const Bitmap content = pop();
            drawMasked(content, mask, step.clip, top());
        } else {
            // Layers have the target's size, so coordinates mean the same on each of them.
            layers.emplace_back(target.width(), target.height());
        }
    }
}

}  // namespace platform
