/*
 * Announces the chosen login type as USER_LOGIN, and closes the login view once SERVER_LIST is
 * announced.
 */
#include "velmor/mediator/login/LoginMediator.h"

#include "velmor/events/LoginEvent.h"
#include "velmor/events/UserEvent.h"

namespace velmor {

void LoginMediator::onRegister() {
    listen(view(), View::USER_LOGIN, [](const std::string& type) { send(USER_LOGIN, {.type = type}); });
    addEvent(SERVER_LIST, [this] { view().remove(); });
}

}  // namespace velmor
