/*
 * Starts the intruding boss's fight from the view's attack event.
 */
#include "velmor/mediator/everyDayAc/BossInvadeMediator.h"

#include "velmor/events/EnterType.h"

namespace velmor {

void BossInvadeMediator::onRegister() {
    listen(view(), View::BOSS_INTRUSION, [](const View::Attack& attack) {
        // The route to the activity is stored first, so it is in place when the fight's route is
        // entered.
        CombatCallback::data = {routeTo(EnterType::ACTIVITY_CONTENT, attack.activityListObj)};
        enter(EnterType::PKBOSSINTRUSION, attack.id);
    });
}

}  // namespace velmor
