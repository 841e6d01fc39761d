/*
 * Forwards the chosen server and the step back as notifications, and removes the view after a role
 * login.
 */
#include "velmor/mediator/login/ServerMediator.h"

#include "velmor/command/login/MRoleLoginCommand.h"
#include "velmor/events/NetEvent.h"

namespace velmor {

void ServerMediator::onRegister() {
    listen(view(), View::SERVER_LOGIN, [](const ServerLogin& choice) { send(SERVER_LOGIN, choice); });
    listen(view(), View::BACK, [] { send(ROLE_LEAVE); });
    addEvent(MethodTopic{Protocol_AMF::roleLogin}, [this](const Value& reply) {
        // A reply without a role record leaves the view open.
        if (holdsRoleRecord(reply)) view().remove();
    });
}

}  // namespace velmor
