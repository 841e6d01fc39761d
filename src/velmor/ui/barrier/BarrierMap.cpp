/*
 * Scrolls the campaign map so that a stage comes to the focus line, by a jump or a glide, and
 * passes drawing and selection on to the flags.
 */
#include "velmor/ui/barrier/BarrierMap.h"

#include "velmor/ui/barrier/BarrierLine.h"

namespace velmor::ui {
namespace {

constexpr double kGlideSeconds = 0.5;

}  // namespace

BarrierMap::BarrierMap(double focusX)
    : DraggableMap("background"), focusX_(focusX), line_(addChild(make<BarrierLine>())) {}

void BarrierMap::build(int center, const Ref<model::BarrierObj>& frontier) {
    // The jump comes before the selection, because scrollTo would cancel the glide that a chosen
    // flag starts.
    scrollTo(offsetOf(center));
    line_->build(frontier);
    line_->selectFlag(center);
}

void BarrierMap::glideTo(int index) {
    glide_.cancel();
    glide_ = Tween::to(*this, kGlideSeconds).x(offsetOf(index));
}

void BarrierMap::clearSelection() {
    line_->clearSelection();
}

void BarrierMap::scrollTo(double offset) {
    glide_.cancel();
    DraggableMap::scrollTo(offset);
}

int BarrierMap::offsetOf(int index) const {
    // With the focus at 350, stage 5 at x 396 asks for an offset of -46, which getX keeps within
    // the map's edges.
    return getX(focusX_ - BarrierLine::positionOf(index).x);
}

}  // namespace velmor::ui
