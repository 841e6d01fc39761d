#include "velmor/ui/guide/GuideMask.h"

namespace velmor::ui {

void GuideMask::follow(const Touch& touch) {
    const bool goesOn = touch.phase == TouchPhase::Began || touch.phase == TouchPhase::Moved;
    isTouchInHole_ = goesOn && hole_ && hole_->contains(touch.locationIn(*this));
}

DisplayObject* GuideMask::hitTest(Point local) {
    // Noted here already, because an image loader triggers before its touch has bubbled up to the stage.
    isTouchInHole_ = hole_ && hole_->contains(local);
    return isBlocking_ && !isPassed() ? this : nullptr;
}

}  // namespace velmor::ui
