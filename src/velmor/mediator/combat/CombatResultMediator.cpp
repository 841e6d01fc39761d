/*
 * Passes the result view's wish to leave on as the LEAVE_COMBAT notification, which CombatMediator
 * answers, and shows gained cards.
 */
#include "velmor/mediator/combat/CombatResultMediator.h"

#include "velmor/events/EnterType.h"

namespace velmor {

void CombatResultMediator::onRegister() {
    listen(view(), View::LEAVE_COMBAT, [] { send(LEAVE_COMBAT); });
    listen(view(), View::SHOW_CARD, [](int cardConfigId) {
        enter(EnterType::SHOWCARD, {route::ShowCard::Type::gained, cardConfigId});
    });
}

}  // namespace velmor
