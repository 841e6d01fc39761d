/*
 * Opens play or wipe-out for a level. Before play, the barrier route is stored in
 * CombatCallback::data, replacing what was there.
 */
#include "velmor/mediator/barrier/BarrierMediator.h"

#include "velmor/events/EnterType.h"

namespace velmor {

void BarrierMediator::onRegister() {
    listen(view(), View::ASK_BARRIER, [](int levelId) {
        CombatCallback::data = {routeTo(EnterType::BARRIER)};
        enter(EnterType::PLAY, levelId);
    });
    listen(view(), View::WIPE_OUT, [](int levelId) {
        enter(EnterType::WIPEOUT, {.barrier_id = levelId, .type = route::WipeOut::Type::barrier});
    });
}

}  // namespace velmor
