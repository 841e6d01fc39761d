/*
 * Carries the combat view's events out as notifications and requests, and brings rewards, harm and
 * seat changes back to the view. Leaving is a two-step affair: LEAVE_COMBAT blocks touch and
 * starts a repeated check, and that check enters the hall once nothing else is pending.
 */
#include "velmor/mediator/combat/CombatMediator.h"

#include "velmor/command/enter/EnterLoader.h"
#include "velmor/events/EnterType.h"
#include "velmor/events/FormationEvent.h"
#include "velmor/game/combat/CardViewList.h"
#include "velmor/mediator/ScreenRegistry.h"
#include "velmor/ui/combat/Adjust.h"

namespace velmor {
namespace {

// The interval handed to every() for the check that follows LEAVE_COMBAT.
constexpr double kStrandedCheckPeriod = 100;

}  // namespace

void CombatMediator::onRegister() {
    listen(view(), View::SET_COMBAT_SPEED, [] { send(SET_COMBAT_SPEED); });
    listen(view(), View::ADJUST_COMBAT_TEAM, [] { send(ADJUST_COMBAT_TEAM); });
    listen(view(), game::START_COMBAT, [](const game::WaveStart& wave) {
        send(START_COMBAT, {wave.cardViewList, wave.skllView});
    });
    hearOverlay();

    addEvent(COMBAT_REWARD_DATA, [this](const DropsMap& drops) { view().setReawrdList(drops); });
    addEvent(COMBAT_HARM_DATA, [this](const model::HarmsMap& harms) { view().showHarm(harms); });
    addEvent(COMBAT_ADJUST_TEAM, [this] { view().showAdjustTeamUI(); });
    // The same notification also reaches FormationMediator, so a single move updates whichever of
    // the two views is registered.
    addEvent(FORMATION_ADJUST_CARD, [this](const FormationMove& move) {
        view().adjustCombatCardPosition(move.oldPosition, move.newPosition);
    });
    addEvent(LEAVE_COMBAT, [this] {
        // Touch goes off before the checks begin, so the player cannot act on the fight while the
        // way out is pending.
        view().setTouchable(false);
        every(kStrandedCheckPeriod, &CombatMediator::returnToHallIfStranded);
    });
}

// Events declared by ui::Adjust are heard on the combat view itself, so the overlay needs no
// mediator.
void CombatMediator::hearOverlay() {
    listen(view(), ui::Adjust::ADJUST_COMBAT_CARD, [](const ui::SeatSwap& swap) {
        send(WEB_REQUEST, {.protocol = Protocol_AMF::formationChange, .data = {swap.p1, swap.p2}, .isLoading = true});
    });
    listen(view(), ui::Adjust::RESURRECTION, [](const ui::Revival& revival) {
        send(WEB_REQUEST, {.protocol = Protocol_AMF::resurrection,
                           .data = {revival.barrierId, revival.id, revival.position},
                           .isLoading = true});
    });
    listen(view(), ui::Adjust::NEXT_COMBAT, [] { send(NEXT_COMBAT); });
}

/// The return route may be turned away by a gate or by the server. The player reads why before the screen changes.
void CombatMediator::returnToHallIfStranded() {
    // Both conditions must hold in the same check. While a route is waiting or a passing popup is
    // open, nothing happens and the next check looks again.
    if (!EnterLoader::isAnyWaiting() && !hub<ScreenRegistry>().hasPassingPopup()) enter(EnterType::HALL);
}

}  // namespace velmor
