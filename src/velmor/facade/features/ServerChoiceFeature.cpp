/*
 * Opens the login screen and, after it, the server screen. Both routes are public and begin by
 * sending MAIN_LOADING_REMOVE_VIEW.
 */
#include "platform/mvc/Facade.h"
#include "velmor/command/enter/RouteTable.h"
#include "velmor/events/NotificationEvent.h"
#include "velmor/mediator/ScreenRegistry.h"
#include "velmor/mediator/login/LoginMediator.h"
#include "velmor/mediator/login/ServerMediator.h"
#include "velmor/module/login/LoginList.h"
#include "velmor/module/server/Server.h"
#include "velmor/module/user/User.h"

namespace velmor {
namespace {

void enterLogin() {
    Notifier::send(MAIN_LOADING_REMOVE_VIEW);
    const auto& methods = Notifier::proxy<model::LoginList>().getLoginObjList();
    createMediator(MediatorEvent::LoginMediator, {.methods = methods});
    for (const auto& method : methods) {
        // The first method marked as default is started at once, after the login screen has been
        // created. The return ends the search, so a second marked method is ignored; if none is
        // marked, the screen just stays open.
        if (method->defaultLogin) return Notifier::send(USER_LOGIN, {.type = method->loginType});
    }
}

void enterServerList() {
    Notifier::send(MAIN_LOADING_REMOVE_VIEW);
    const auto& servers = Notifier::proxy<model::Server>();
    // The suggested server serves as the sign that there is a list to show. Without it neither the
    // server screen nor the announcement opens.
    if (!servers.recommendServerObj()) return;  // the account has logged out meanwhile
    createMediator(MediatorEvent::ServerMediator, {.user = Notifier::proxy<model::User>().userObj(),
                                                   .suggested = servers.recommendServerObj(),
                                                   .last = servers.lastServerObj(),
                                                   .servers = servers.serverList()});
    // Comes last, so the server screen has been created before the announcement is entered.
    enter(EnterType::ANNOUNCEMENT, true);
}

}  // namespace

/// The login screen and the server screen.
void addServerChoiceFeature(Facade&) {
    hub<ScreenRegistry>().add<LoginMediator>(MediatorEvent::LoginMediator);
    hub<ScreenRegistry>().add<ServerMediator>(MediatorEvent::ServerMediator);
    hub<RouteTable>().addPublic(EnterType::LOGIN, enterLogin);
    hub<RouteTable>().addPublic(EnterType::SERVERLIST, enterServerList);
}

}  // namespace velmor
