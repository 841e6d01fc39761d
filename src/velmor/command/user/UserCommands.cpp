/*
 * Applies the role, day and server sections of replies to their models. The server list also
 * decides what the player sees next: the server screen, or an alert when there is nothing to
 * choose from.
 */
#include "velmor/command/user/UserCommands.h"

#include "core/text/Langage.h"
#include "velmor/command/enter/Gates.h"
#include "velmor/events/AlertEvent.h"
#include "velmor/events/EnterType.h"
#include "velmor/events/LoginEvent.h"
#include "velmor/events/UserEvent.h"
#include "velmor/module/barrier/Barrier.h"
#include "velmor/module/gameTime/GameTimer.h"
#include "velmor/module/role/Role.h"
#include "velmor/module/server/Server.h"
#include "velmor/module/staticData/RequireCoef.h"
#include "velmor/module/user/User.h"

namespace velmor {
namespace {

constexpr int kTextNoServers = 3002;

}  // namespace

void UpdateRoleDataCommand::execute(const Value& section) {
    // Without a player record the section is dropped.
    if (const auto player = playerRole()) proxy<model::Role>().updateRoleObj(*player, section);
}

void UpdateDayDataCommand::execute(const Value& section) {
    proxy<model::User>().updateData(section["base"]);
    proxy<model::Barrier>().updateEliteData(section["barrier"]);
}

void InitServerListCommand::execute(const Value& reply) {
    // An empty list leaves the model as it was.
    auto& servers = proxy<model::Server>();
    const bool isListed = reply["servers"].size() > 0;
    // The reset has to come before the test below, which reads the list that it fills.
    if (isListed) servers.reset(reply, model::requireCoef("ServerState"), proxy<model::GameTimer>().serverTime());
    // Both halves matter: a reply without servers raises the alert even if the model still holds
    // an earlier list, and so does a reply with entries that leaves the model's list empty.
    if (!isListed || servers.serverList().empty()) {
        // Only the login background is left behind the alert, so leaving it leads back to the login screen.
        showAlert({.kind = AlertEvent::WARNING_TIPS, .text = tr(kTextNoServers), .onLeave = detached([] {
                                                                                     Notifier::send(ROLE_LEAVE);
                                                                                 })});
    } else {
        enter(EnterType::SERVERLIST);
    }
}

}  // namespace velmor
