/*
 * Sets up the login sequence. Commands handle the steps from first start to leaving a role, while
 * two reply handlers feed them: one stores the server's initial settings, the other logs a newly
 * created role straight in. Once a player object is handed over, it is also reported to the
 * channel SDK if there is one.
 */
#include "core/Hub.h"
#include "platform/mvc/Facade.h"
#include "velmor/Config.h"
#include "velmor/command/login/InitLoginCommand.h"
#include "velmor/command/login/LoginCommands.h"
#include "velmor/command/login/MLoadAssetsCommand.h"
#include "velmor/command/login/MRoleLoginCommand.h"
#include "velmor/command/net/ReplyTable.h"
#include "velmor/command/role/InitRoleInfoCommand.h"
#include "velmor/module/login/LoginList.h"
#include "velmor/module/sdk/ISDK.h"
#include "velmor/module/share/ShareList.h"
#include "velmor/module/staticData/StaticData.h"

namespace velmor {
namespace {

void keepLoginSettings(const Value& data) {
    // A reference to the shared settings object, so the assignments below are visible wherever
    // StaticData's staticObj is read.
    model::StaticObj& settings = *Notifier::proxy<model::StaticData>().staticObj();
    settings.testUser = data["testUser"]["uid"].items();
    settings.maintainUser = data["maintain"].items();
    settings.serverState = data["serverState"]["state"].asInt();
    settings.serverMessage = data["serverState"]["message"].asText();
    Config::RES_LIVE_URL = data["resources"]["live"].asText();
    Config::RES_TEST_URL = data["resources"]["test"].asText();
    // The two parts are joined with nothing in between, so any separator has to be part of one of
    // them.
    Config::TEST_AMF_URL = data["testUser"]["url"].asText() + Config::GATEWAY_FILE;
}

void logNewRoleIn(const Value& data) {
    // Sends the notification that ServerLoginCommand is registered for, so a new role takes the
    // same path as an existing one. The token, role id and server id all come from the reply.
    Notifier::send(SERVER_LOGIN, {data["token"].asText(), data["rid"].asInt(), data["serverID"].asInt()});
}

void reportRoleToChannel(const Ref<model::RoleObj>& player) {
    // findProxy gives a pointer that may be null, so a build without a registered SDK skips the
    // report.
    if (auto* sdk = Notifier::findProxy<model::ISDK>()) sdk->setPlayerRoleObj(player);
}

}  // namespace

void addLoginFeature(Facade& facade) {
    facade.registerProxy<model::LoginList>();
    facade.registerProxy<model::ShareList>();

    facade.registerCommand<InitLoginCommand>(INIT_LOGIN);
    facade.registerCommand<UserLoginCommand>(USER_LOGIN);
    facade.registerCommand<InitUserInfoCommand>(INIT_USER_INFO);
    facade.registerCommand<MLoadAssetsCommand>(LOAD_ASSETS);
    facade.registerCommand<ServerLoginCommand>(SERVER_LOGIN);
    facade.registerCommand<MRoleLoginCommand>(ROLE_LOGIN);
    facade.registerCommand<RoleLeaveCommand>(ROLE_LEAVE);

    hub<ReplyTable>().add(Protocol_AMF::getInitInfo, keepLoginSettings);
    hub<ReplyTable>().add(Protocol_AMF::roleCreate, logNewRoleIn);
    hub<PlayerHandOver>().add(PlayerStep::sdk, reportRoleToChannel);
}

}  // namespace velmor
