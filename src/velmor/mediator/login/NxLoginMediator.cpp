/*
 * Passes the view's login data on as a `USER_LOGIN` notification, and enters user registration
 * when asked.
 */
#include "velmor/mediator/login/NxLoginMediator.h"

#include "velmor/events/EnterType.h"

namespace velmor {

void NxLoginMediator::onRegister() {
    listen(view(), View::USER_LOGIN, [](const UserLogin& login) { send(USER_LOGIN, login); });
    listen(view(), View::USER_REGISTER, [] { enter(EnterType::RESGISTER_USER); });
}

}  // namespace velmor
