/*
 * Sends the form on as `USER_REGISTER`, and removes the view on `REGISTER_USER_REMOVE_VIEW`.
 */
#include "velmor/mediator/register/RegisterUserMediator.h"

#include "velmor/events/AccountEvent.h"

namespace velmor {

void RegisterUserMediator::onRegister() {
    listen(view(), View::REGISTER_USER, [](const Registration& form) { send(USER_REGISTER, form); });
    addEvent(REGISTER_USER_REMOVE_VIEW, [this] { view().remove(); });
}

}  // namespace velmor
