/*
 * Scrolls a wide picture sideways by the finger's movement since the last touch event, keeping its
 * edges outside the visible width.
 */
#include "velmor/ui/widget/DraggableMap.h"

#include <algorithm>

#include "component/ComponentFactory.h"
#include "platform/value/Number.h"
#include "velmor/Config.h"

namespace velmor::ui {

DraggableMap::DraggableMap(std::string_view background) : backgroundWidth_(addChild(getImage(background))->width()) {
    listen(*this, TOUCH, &DraggableMap::onTouch);
}

int DraggableMap::getX(double offset) const {
    const int visibleWidth = Config::SWF_W - Config::PADDING_R;
    // With 900 visible and a picture of 1200, offsets stay within -300 to 0: 40 gives 0 and -500
    // gives -300. A narrower picture stays at 0.
    return std::min(0, std::max(toInt(offset), toInt(visibleWidth - backgroundWidth_)));
}

void DraggableMap::onTouch(const Touch& touch) {
    if (touch.phase == TouchPhase::Moved && !isLocked_) scrollTo(x() + touch.position.x - touch.previousPosition.x);
}

}  // namespace velmor::ui
