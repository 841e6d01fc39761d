/*
 * Sends the formation view's positions and captain choice to the server, and applies seat moves
 * announced by FORMATION_ADJUST_CARD.
 */
#include "velmor/mediator/formation/FormationMediator.h"

#include "velmor/events/FormationEvent.h"
#include "velmor/events/NetEvent.h"

namespace velmor {
namespace {

// Goes out as the second argument of formationPlay, after the positions.
constexpr int kSavedFromHall = 2;

}  // namespace

void FormationMediator::onRegister() {
    // The positions arrive as a ready Value and are passed on unchanged, without asking for the
    // busy popup.
    listen(view(), View::SET_FORMATION_POSITION, [](const Value& positions) {
        send(WEB_REQUEST, {.protocol = Protocol_AMF::formationPlay, .data = {positions, kSavedFromHall}});
    });
    listen(view(), View::SET_CAPTAIN, [](const std::string& cardId) {
        send(WEB_REQUEST, {.protocol = Protocol_AMF::setCaptainCard, .data = {cardId}, .isLoading = true});
    });
    addEvent(FORMATION_ADJUST_CARD,
             [this](const FormationMove& move) { view().adjustFormation(move.oldPosition, move.newPosition); });
}

}  // namespace velmor
