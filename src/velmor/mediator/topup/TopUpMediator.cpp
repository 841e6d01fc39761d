/*
 * Passes a chosen purchase on as `BUY_TOPUP_ITEM`, and enters the VIP screen when asked.
 */
#include "velmor/mediator/topup/TopUpMediator.h"

#include "velmor/events/EnterType.h"

namespace velmor {

void TopUpMediator::onRegister() {
    listen(view(), View::TOPUP, [](const TopupPurchase& purchase) { send(BUY_TOPUP_ITEM, purchase); });
    listen(view(), View::SHOW_VIP, [] { enter(EnterType::VIP); });
}

}  // namespace velmor
