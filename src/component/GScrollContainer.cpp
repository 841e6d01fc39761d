/*
 * Keeps an optional black quad as the bottom child and fits it to the container's box on every
 * draw.
 */
#include "component/GScrollContainer.h"

#include "platform/display/Quad.h"

namespace velmor {

void GScrollContainer::setDrawBorder(bool draw) {
    // The old quad goes first, so switching on twice leaves one.
    if (backdrop_) removeChild(*backdrop_, true);
    backdrop_ = draw ? addChildAt(make<Quad>(1, 1, 0x000000), 0) : nullptr;
    invalidate(Dirty::Styles);
}

void GScrollContainer::draw() {
    ScrollContainer::draw();
    if (backdrop_) backdrop_->setSize(box().width, box().height);
}

}  // namespace velmor
