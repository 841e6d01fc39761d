/*
 * Turns filled and textured rectangles into quads of a `DrawList`, under a current transform,
 * opacity, blend mode and clip. `enter`, `clip` and `snapToPixels` change that state for whatever
 * is drawn after them. Fills and textures all end in `addQuad`, which drops what cannot be seen,
 * and `extendRun`, which joins neighbouring quads into one step where it can. The mask calls put
 * marks between the steps.
 */
#include "platform/render/Painter.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/display/Texture.h"
#include "platform/display/TexturePage.h"

namespace platform {
namespace {

using Corners = std::array<Point, 4>;

// Gives the corners in the order a quad's vertices need: top left, top right, bottom left, bottom
// right. A 10 by 20 area at (1, 2), scaled by 2, gives (2, 4), (22, 4), (2, 44) and (22, 44).
Corners cornersOf(const Rect& area, const Matrix& m) {
    const Point origin = m.apply(Point{area.x, area.y});
    const Point across{m.a * area.width, m.b * area.width};
    const Point down{m.c * area.height, m.d * area.height};
    return {origin, Point{origin.x + across.x, origin.y + across.y}, Point{origin.x + down.x, origin.y + down.y},
            Point{origin.x + across.x + down.x, origin.y + across.y + down.y}};
}

/// False too for corners that are not numbers.
bool touches(const Corners& c, const PixelRect& clip) {
    // Tests the bounding box, so a rotated quad may pass although only its box meets the clip.
    // Quads whose box has no width or height fail.
    const auto [left, right] = std::minmax({c[0].x, c[1].x, c[2].x, c[3].x});
    const auto [top, bottom] = std::minmax({c[0].y, c[1].y, c[2].y, c[3].y});
    return left < right && top < bottom && right > clip.x && left < clip.x + clip.width && bottom > clip.y &&
           top < clip.y + clip.height;
}

int nearestWithin(double value, int low, int high) {
    // The comparison is written so that a value that is not a number gives `low`. Capping at
    // `high` before rounding keeps huge values within an `int`.
    return value > low ? static_cast<int>(std::lround(std::min<double>(value, high))) : low;
}

PixelRect pixelsWithin(const Rect& area, const PixelRect& limit) {
    const int left = nearestWithin(area.x, limit.x, limit.x + limit.width);
    const int top = nearestWithin(area.y, limit.y, limit.y + limit.height);
    // Rounds edges, not sizes, so areas that meet at 10.4 both use pixel 10, with no gap or
    // overlap. `left` is the lower bound for the right edge, so the width cannot be negative: an
    // area from 150 to 170 in a limit of 0 to 100 gives 100 - 100 = 0.
    return {left, top, nearestWithin(area.right(), left, limit.x + limit.width) - left,
            nearestWithin(area.bottom(), top, limit.y + limit.height) - top};
}

}  // namespace

Painter::Painter(DrawList& list, const Matrix& base, const Rect& area) : list_(list) {
    constexpr int kLargestTarget = 1 << 15;
    state_.transform = base;
    state_.clip = pixelsWithin(area, {0, 0, kLargestTarget, kLargestTarget});
}

void Painter::enter(const Matrix& transform, double alpha, BlendMode blendMode) {
    // The new transform applies first and the one already in force after it, so positions are
    // relative to the parent.
    state_.transform = transform.then(state_.transform);
    state_.alpha *= alpha;
    if (blendMode != BlendMode::Auto) state_.blendMode = blendMode;
}

bool Painter::clip(const Rect& area) {
    // Limited by the present clip, so clips can only shrink. False means that no pixel is left to
    // draw on.
    state_.clip = pixelsWithin(state_.transform.apply(area), state_.clip);
    return state_.clip.width > 0 && state_.clip.height > 0;
}

void Painter::snapToPixels() {
    state_.transform.tx = std::round(state_.transform.tx);
    state_.transform.ty = std::round(state_.transform.ty);
}

double Painter::pixelScale() const {
    // The length that a vertical unit has after the transform. It is 2 for a scale of 2, and still
    // 2 when that is also turned by 90 degrees.
    return std::hypot(state_.transform.c, state_.transform.d);
}

void Painter::fill(const Rect& area, const Brush& brush) {
    addQuad(area, brush, nullptr, {});
}

void Painter::draw(const Texture& texture, const Rect& area, const Brush& brush) {
    draw(texture, {0, 0, texture.width(), texture.height()}, area, brush);
}

void Painter::draw(const Texture& texture, const Rect& source, const Rect& area, const Brush& brush) {
    // Only the part of `source` where the texture has content is drawn, and the area shrinks to
    // match. With content at (10, 10) sized 50 by 50, and a 100 by 100 source drawn into 200 by
    // 200 at the origin, the quad is 100 by 100 at (20, 20).
    const Rect shown = texture.content().intersected(source);
    if (shown.isEmpty()) return;
    const double scaleX = area.width / source.width;
    const double scaleY = area.height / source.height;
    const Rect covered{area.x + (shown.x - source.x) * scaleX, area.y + (shown.y - source.y) * scaleY,
                       shown.width * scaleX, shown.height * scaleY};
    addQuad(covered, brush, &texture, shown);
}

void Painter::addQuad(const Rect& area, const Brush& brush, const Texture* texture, const Rect& source) {
    static const std::shared_ptr<TexturePage> kNoPage;
    const Rgba colour = Rgba::of(brush.color, brush.alpha * state_.alpha);
    const Corners corners = cornersOf(area, state_.transform);
    if (colour.a == 0 || !touches(corners, state_.clip)) return;

    // The same corner order as on the target, so each vertex meets its own texel even if `toPage`
    // turns the image. Dividing by the page size gives 0 to 1: texel 256 on a page 1024 wide is
    // 0.25.
    const Corners texels = texture ? cornersOf(source, texture->toPage()) : Corners{};
    const double perWidth = texture ? 1.0 / texture->page()->width() : 0;
    const double perHeight = texture ? 1.0 / texture->page()->height() : 0;
    // Must come before the vertices are added, as a new step takes its first quad from their
    // count: 8 vertices so far make it quad 2.
    extendRun(texture ? texture->page() : kNoPage, brush.smoothing);
    for (std::size_t i = 0; i < corners.size(); ++i) {
        list_.vertices.push_back({static_cast<float>(corners[i].x), static_cast<float>(corners[i].y), colour,
                                  static_cast<float>(texels[i].x * perWidth),
                                  static_cast<float>(texels[i].y * perHeight)});
    }
}

void Painter::extendRun(const std::shared_ptr<TexturePage>& page, bool smoothing) {
    const std::uint64_t revision = page ? page->revision() : 0;
    if (!list_.steps.empty()) {
        DrawStep& last = list_.steps.back();
        // Only the last step can grow, so the drawing order is kept, and a mark in between always
        // starts a new run.
        if (last.kind == DrawStep::Kind::Quads && last.page == page && last.blendMode == state_.blendMode &&
            last.smoothing == smoothing && last.clip == state_.clip) {
            // Steps are compared with their revision, so two lists differ once the page's revision
            // does, though the page pointer is the same.
            last.revision = revision;
            ++last.quadCount;
            return;
        }
    }
    list_.steps.push_back({DrawStep::Kind::Quads, state_.blendMode, smoothing, state_.clip, page, revision,
                           static_cast<int>(list_.vertices.size() / 4), 1});
}

void Painter::mark(DrawStep::Kind kind) {
    DrawStep& step = list_.steps.emplace_back();
    step.kind = kind;
    step.clip = state_.clip;
}

// The marks belong in the order content, mask, end, each followed by the steps it governs.
void Painter::beginContent() {
    mark(DrawStep::Kind::BeginContent);
}

void Painter::beginMask() {
    mark(DrawStep::Kind::BeginMask);
    // The mask counts by its own opacity, so the values inherited from the group are reset.
    // Transform and clip stay in force.
    state_.alpha = 1;
    state_.blendMode = BlendMode::Normal;
}

void Painter::endMask() {
    mark(DrawStep::Kind::EndMask);
}

}  // namespace platform
