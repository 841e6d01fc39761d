/*
 * Opens the content of the activity chosen in the list, passing its object along as route data.
 */
#include "velmor/mediator/everyDayAc/EverydayAcListMediator.h"

#include "velmor/events/EnterType.h"

namespace velmor {

void EverydayAcListMediator::onRegister() {
    listen(view(), View::SHOW_ACTIVITY,
           [](const Ref<model::EveryDayAcListObj>& event) { enter(EnterType::ACTIVITY_CONTENT, event); });
}

}  // namespace velmor
