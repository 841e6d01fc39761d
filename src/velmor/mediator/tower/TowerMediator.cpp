/*
 * Enters tower fights and sweeps, requests floor resets, and moves the view on when the matching
 * notifications arrive.
 */
#include "velmor/mediator/tower/TowerMediator.h"

#include "velmor/events/EnterType.h"
#include "velmor/events/NetEvent.h"
#include "velmor/events/TowerEvent.h"
#include "velmor/events/WipeOutEvent.h"

namespace velmor {

void TowerMediator::onRegister() {
    listen(view(), View::COMBAT, [](int towerId) { enter(EnterType::PKTOWER, towerId); });
    listen(view(), View::ASK_RESET_FLOOR, [](int floor) {
        send(WEB_REQUEST, {.protocol = Protocol_AMF::resetTower, .data = {floor}, .isLoading = true});
    });
    listen(view(), View::WIPE_OUT, [](const View::Sweep& sweep) {
        enter(EnterType::WIPEOUT, {sweep.barrier_id, route::WipeOut::Type::tower, sweep.maxCount});
    });

    addEvent(TOWER_RESET_FLOOR, [this](const TowerReset&) { view().resetFloor(); });
    // The view gets the callback itself, so starting the fight is left to it.
    addEvent(TOWER_MOVE_LEVEL, [this](const Callback<>& beginFight) { view().moveLevel(beginFight); });
    // The reward is not used here; a sweep just moves the tower to its next level.
    addEvent(SWEPT, [this](const model::SweepReward&) { view().nextLevel(); });
}

}  // namespace velmor
