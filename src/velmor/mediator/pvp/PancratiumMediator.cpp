/*
 * Enters fights for a room, collects honour for the view, and takes the player out of the
 * pancratium.
 */
#include "velmor/mediator/pvp/PancratiumMediator.h"

#include "velmor/events/EnterType.h"
#include "velmor/events/NetEvent.h"
#include "velmor/events/PvpEvent.h"
#include "velmor/mediator/pvp/HonourRequest.h"

namespace velmor {

void PancratiumMediator::onRegister() {
    listen(view(), View::PANCRATIUM_COMBAT, [](int room) {
        enter(EnterType::PVP, {std::string(Protocol_AMF::abattoirPk), room});
    });
    listen(view(), View::GET_HONOUR, [this](int type) {
        const auto show = owned([this](const model::HonourUpdate& left) { view().updateHonour(left); });
        send(WEB_REQUEST, honourRequest(type, show));
    });
    // The request has no callback of its own; the view leaves when `PANCRATIUM_EXIT` arrives with
    // the state to show.
    listen(view(), View::EXIT_ABATTOIR,
           [] { send(WEB_REQUEST, {.protocol = Protocol_AMF::exitAbattoir, .isLoading = true}); });
    addEvent(PANCRATIUM_EXIT, [this](const model::PancratiumState& state) { view().exitPancratium(state); });
}

}  // namespace velmor
