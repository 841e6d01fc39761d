/*
 * Starts fights for a seat in the area and collects honour, showing in the view what the reply
 * says is left.
 */
#include "velmor/mediator/pvp/AreaMediator.h"

#include "velmor/events/EnterType.h"
#include "velmor/events/NetEvent.h"
#include "velmor/events/PvpEvent.h"
#include "velmor/mediator/pvp/HonourRequest.h"

namespace velmor {

void AreaMediator::onRegister() {
    listen(view(), View::DOMAIN_COMBAT, [this](int seat) {
        // Set before `enter`, while the view can still tell its area type for the route.
        CombatCallback::data = {routeTo(EnterType::AREA, view().getAreaType())};
        enter(EnterType::PVP, {std::string(Protocol_AMF::domainPk), seat});
    });
    listen(view(), View::GET_HONOUR, [this](int type) {
        const auto show = owned([this](const model::HonourUpdate& left) { view().updateHonour(left); });
        send(WEB_REQUEST, honourRequest(type, show));
    });
}

}  // namespace velmor
