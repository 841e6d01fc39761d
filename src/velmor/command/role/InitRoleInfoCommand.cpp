/*
 * Builds the player record from the role reply, completes it with the buffs, the server and the
 * stored fight settings, and then passes it to the registered steps. The steps must be registered
 * before the command runs, as the hand-over happens once per run.
 */
#include "velmor/command/role/InitRoleInfoCommand.h"

#include "core/Hub.h"
#include "core/utils/CookieStore.h"
#include "velmor/module/role/Role.h"
#include "velmor/module/server/Server.h"

namespace velmor {
namespace {

// The cookie names come from the player, so the record must exist first. A setting without a
// cookie keeps the value that the record already has.
void restoreFightSettings(model::RoleObj& player) {
    if (CookieStore::contains(player.combatSpeedCookie())) {
        player.combatSpeed = CookieStore::GetValue(player.combatSpeedCookie()).asInt();
    }
    if (CookieStore::contains(player.combatAdjustCookie())) {
        player.combatAdjust = CookieStore::GetValue(player.combatAdjustCookie()).isTrue();
    }
}

}  // namespace

void PlayerHandOver::run(const Ref<model::RoleObj>& player) const {
    // The multimap sorts by `PlayerStep`, so the enum's order decides and not that of
    // registration; steps with the same key run in the order in which they were added.
    for (const auto& [when, step] : steps_) step(player);
}

void InitRoleInfoCommand::execute(const Value& reply) {
    const Value& data = reply["initRole"];
    const Ref<model::RoleObj> player = proxy<model::Role>().createRoleObj(data["Rid"].asInt(), data);
    player->buff = reply["buff"];

    const auto& servers = proxy<model::Server>();
    player->Sever = servers.loginServerID();
    player->ServerName = servers.getServerName(player->Sever);

    restoreFightSettings(*player);
    // Comes last, so that every step finds the server name and the fight settings filled in.
    hub<PlayerHandOver>().run(player);
}

}  // namespace velmor
