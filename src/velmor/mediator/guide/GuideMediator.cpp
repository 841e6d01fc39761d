/*
 * Reports guide steps to the server and keeps the guide in line with visibility and alert
 * notifications.
 */
#include "velmor/mediator/guide/GuideMediator.h"

#include "platform/mvc/Facade.h"
#include "velmor/events/NetEvent.h"
#include "velmor/events/NotificationEvent.h"
#include "velmor/mediator/alert/AlertMediator.h"
#include "velmor/module/net/Protocol_AMF.h"

namespace velmor {
namespace {

/// An alert may be waiting already, from before the role logged in.
bool isAlertOpen() {
    // A mediator that is not registered or has another type gives null here, and the function then
    // reports no open alert.
    const auto alerts =
        std::dynamic_pointer_cast<AlertMediator>(Facade::current().retrieveMediator(MediatorEvent::AlertMediator));
    return alerts && alerts->isAnyOpen();
}

}  // namespace

void GuideMediator::onRegister() {
    listen(view(), ui::GuideStep::STEP_RECORD,
           [](int step) { send(WEB_REQUEST, {.protocol = Protocol_AMF::setGuide, .data = {step}}); });
    addEvent(GUIDE_VISIBLE, [this](bool isVisible) { view().setShown(isVisible); });
    addEvent(ALERT_OPEN, [this](bool isOpen) { view().setAlertOpen(isOpen); });
    // ALERT_OPEN tells only of changes from now on, so the present state is read once. This
    // happens before the introduction starts, which therefore begins with the right alert state.
    view().setAlertOpen(isAlertOpen());
    view().startIntroduction();
}

}  // namespace velmor
