/*
 * Saves the chosen positions on the server, then goes into the fight. The reply to the save is
 * what starts it, so without one the popup stays open.
 */
#include "velmor/mediator/barrier/BarrierFormationMediator.h"

#include "platform/loop/Loop.h"
#include "velmor/events/NetEvent.h"

namespace velmor {
namespace {

constexpr int kSavedBeforeFight = 1;
constexpr double kFightDelayMilliseconds = 100;

}  // namespace

void BarrierFormationMediator::onRegister() {
    listen(view(), View::SET_FORMATION_POSITION, &BarrierFormationMediator::savePositions);
}

void BarrierFormationMediator::savePositions(const Value& positions) {
    send(WEB_REQUEST, {.protocol = Protocol_AMF::formationPlay,
                       .data = {positions, kSavedBeforeFight},
                       .callback = onReply(owned([this] { startFight(); })),
                       .isLoading = true});
}

void BarrierFormationMediator::startFight() {
    // On the loop's timer, because this mediator goes with its popup.
    Loop::current().after(kFightDelayMilliseconds, [fight = view().fight()] { enter(EnterType::PKBARRIER, fight); });
    // The fight has already been copied into the timer's closure, so it outlasts the view that is
    // removed here.
    view().remove();
}

}  // namespace velmor
