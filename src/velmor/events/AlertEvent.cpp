/*
 * Sends alert requests either as a notification or as an event bubbling from a view. The tip
 * helpers fill in just kind and text, so the other members keep their defaults.
 */
#include "velmor/events/AlertEvent.h"

#include "platform/mvc/Notifier.h"

namespace velmor {

void showAlert(const AlertRequest& request) {
    Notifier::send(ALERT_SHOW_VIEW, request);
}

void raiseAlert(EventDispatcher& view, const AlertRequest& request) {
    view.bubble(EventType<AlertRequest>{request.kind.name}, request);
}

void showTip(std::string text) {
    showAlert({AlertEvent::OPERATING_TIPS, std::move(text)});
}

void raiseTip(EventDispatcher& view, std::string text) {
    raiseAlert(view, {AlertEvent::OPERATING_TIPS, std::move(text)});
}

}  // namespace velmor
