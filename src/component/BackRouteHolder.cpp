/*
 * Sends a stored route at most once: the field is emptied before the event bubbles, so a route
 * that a listener sets meanwhile is kept.
 */
#include "component/BackRouteHolder.h"

#include "component/ComponentEvent.h"
#include "platform/display/DisplayObject.h"

namespace velmor {

void BackRouteHolder::sendBackRoute(DisplayObject& view) {
    if (const auto route = std::exchange(closeData_, std::nullopt)) view.bubble(SEND_BACK_ROUTE, *route);
}

}  // namespace velmor
