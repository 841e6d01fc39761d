/*
 * Passes the altar's purchases on as BUY_ITEM, and opens the top-up route on request.
 */
#include "velmor/mediator/altar/AltarMediator.h"

#include "velmor/events/EnterType.h"

namespace velmor {

void AltarMediator::onRegister() {
    listen(view(), View::BUY, [](const Purchase& purchase) { send(BUY_ITEM, purchase); });
    listen(view(), View::TOPUP, [] { enter(EnterType::TOPUP); });
}

}  // namespace velmor
