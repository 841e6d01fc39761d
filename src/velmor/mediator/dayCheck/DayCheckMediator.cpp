/*
 * Turns the daily check view's three claim events into server requests without arguments, each
 * under the busy popup, and opens the VIP route. No request passes a callback, so this class does
 * not handle the replies.
 */
#include "velmor/mediator/dayCheck/DayCheckMediator.h"

#include "velmor/events/EnterType.h"
#include "velmor/events/NetEvent.h"
#include "velmor/module/net/Protocol_AMF.h"

namespace velmor {

void DayCheckMediator::onRegister() {
    listen(view(), View::LOGIN_AWARD,
           [] { send(WEB_REQUEST, {.protocol = Protocol_AMF::getLoginGift, .isLoading = true}); });
    listen(view(), View::VIP_GET, [] { send(WEB_REQUEST, {.protocol = Protocol_AMF::getDayGift, .isLoading = true}); });
    listen(view(), View::WAGE_GET, [] { send(WEB_REQUEST, {.protocol = Protocol_AMF::getWage, .isLoading = true}); });
    listen(view(), View::OPEN_VIP, [] { enter(EnterType::VIP); });
}

}  // namespace velmor
