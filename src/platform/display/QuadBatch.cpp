/*
 * Replays copies of images in the order they were added, so later ones lie over earlier ones.
 */
#include "platform/display/QuadBatch.h"

#include "platform/render/Painter.h"

namespace platform {

void QuadBatch::addImage(const Image& image) {
    if (!image.texture()) return;
    quads_.push_back({image.texture(), image.localBounds(), image.transform(), image.color(), image.alpha()});
    bounds_ = bounds_.united(image.bounds());
}

void QuadBatch::reset() {
    quads_.clear();
    bounds_ = {};
}

void QuadBatch::render(Painter& painter) {
    for (const Entry& quad : quads_) {
        // The scope ends with the pass, so one picture's transform and opacity do not carry over
        // to the next.
        const Painter::Scope scope(painter);
        painter.enter(quad.transform, quad.alpha);
        painter.draw(*quad.texture, quad.area, {.color = quad.color});
    }
}

}  // namespace platform
