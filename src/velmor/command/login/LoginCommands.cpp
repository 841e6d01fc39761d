/*
 * Covers the steps from choosing a login method to entering a server, and signing out again. The
 * account's token goes both to the user model and to `Config::TOKEN`, from which the server list
 * request takes it.
 */
#include "velmor/command/login/LoginCommands.h"

#include "velmor/Config.h"
#include "velmor/events/EnterType.h"
#include "velmor/events/NetEvent.h"
#include "velmor/module/login/LoginList.h"
#include "velmor/module/server/Server.h"
#include "velmor/module/staticData/StaticData.h"
#include "velmor/module/user/User.h"

namespace velmor {

void UserLoginCommand::execute(const UserLogin& login) {
    proxy<model::LoginList>().login(login.type, login.arg);
}

void InitUserInfoCommand::execute(const AccountLogin& account) {
    auto& user = proxy<model::User>();
    // The record must exist before the token is set on it.
    user.createUser();
    user.setToken(account.token);
    Config::TOKEN = account.token;
}

void ServerLoginCommand::execute(const ServerLogin& choice) {
    // A role id of 0 stands for no role on that server and leads to role creation.
    if (choice.rid != 0) {
        send(WEB_REQUEST, {.protocol = Protocol_AMF::roleLogin,
                           .data = {choice.token, Config::LANDING, choice.rid, Config::PLATFORM},
                           .isLoading = true});
    } else {
        enter(EnterType::RESGISTER_ROLE, {choice.token, choice.serverID, proxy<model::StaticData>().getNickNameList()});
    }
    proxy<model::Server>().setLoginServerID(choice.serverID);
}

void RoleLeaveCommand::execute() {
    proxy<model::LoginList>().logout();
}

}  // namespace velmor
