/*
 * Starts the world boss fight and sends the view's refresh, inspire and cooldown requests, which
 * all name the boss by View::kBossId.
 */
#include "velmor/mediator/everyDayAc/WorldBossMediator.h"

#include "velmor/events/EnterType.h"
#include "velmor/events/NetEvent.h"
#include "velmor/module/net/Protocol_AMF.h"

namespace velmor {

void WorldBossMediator::onRegister() {
    listen(view(), View::ATTACK, [](const View::Attack& attack) {
        // Set before enter, so the route to the activity is already stored when the fight's route
        // is taken.
        CombatCallback::data = {routeTo(EnterType::ACTIVITY_CONTENT, attack.activityListObj)};
        enter(EnterType::PKWORLDBOSS, attack.id);
    });
    // Unlike the two requests below, a refresh does not set isLoading, so it does not ask for the
    // busy popup.
    listen(view(), View::REFRESH,
           [] { send(WEB_REQUEST, {.protocol = Protocol_AMF::worldBossInfo, .data = {View::kBossId}}); });
    listen(view(), View::INSPIRE, [](const std::string& currency) {
        send(WEB_REQUEST,
             {.protocol = Protocol_AMF::worldBossInspire, .data = {View::kBossId, currency}, .isLoading = true});
    });
    listen(view(), View::CLEAN_CD, [] {
        send(WEB_REQUEST, {.protocol = Protocol_AMF::worldBosscleanCD, .data = {View::kBossId}, .isLoading = true});
    });
}

}  // namespace velmor
