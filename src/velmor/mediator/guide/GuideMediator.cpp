#include "velmor/mediator/guide/GuideMediator.h"

#include "velmor/events/NetEvent.h"
#include "velmor/events/NotificationEvent.h"
#include "velmor/module/net/Protocol_AMF.h"

namespace velmor {

void GuideMediator::onRegister() {
    listen(view(), ui::GuideStep::STEP_RECORD,
           [](int step) { send(WEB_REQUEST, {.protocol = Protocol_AMF::setGuide, .data = {step}}); });
    addEvent(GUIDE_VISIBLE, [this](bool isVisible) { view().setShown(isVisible); });
    addEvent(ALERT_OPEN, [this](bool isOpen) { view().setAlertOpen(isOpen); });
    view().startIntroduction();
}

}  // namespace velmor
