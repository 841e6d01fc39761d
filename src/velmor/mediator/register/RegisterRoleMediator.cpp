/*
 * Sends the new role to the server, or goes back to the server list.
 */
#include "velmor/mediator/register/RegisterRoleMediator.h"

#include "velmor/Config.h"
#include "velmor/events/EnterType.h"
#include "velmor/events/NetEvent.h"

namespace velmor {

void RegisterRoleMediator::onRegister() {
    listen(view(), View::REGISTER_ROLE, [](const ui::NewRole& role) {
        // The values in `data` carry no names, so their order must stay as it is.
        send(WEB_REQUEST,
             {.protocol = Protocol_AMF::roleCreate,
              .data = {role.token, Config::LANDING, role.name, role.cardID, role.camp, role.serverID, role.invite_code},
              .isLoading = true});
    });
    listen(view(), View::BACK, [] { enter(EnterType::SERVERLIST); });
}

}  // namespace velmor
