/*
 * Enters the top-up screen when the VIP view asks.
 */
#include "velmor/mediator/vip/VipMediator.h"

#include "velmor/events/EnterType.h"

namespace velmor {

void VipMediator::onRegister() {
    listen(view(), View::TOPUP, [] { enter(EnterType::TOPUP); });
}

}  // namespace velmor
