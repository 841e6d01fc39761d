/*
 * Turns the view's `TIMING_AWARD` event into a web request, which carries neither data nor a
 * callback.
 */
#include "velmor/mediator/timingAward/TimingAwardMediator.h"

#include "velmor/events/NetEvent.h"
#include "velmor/module/net/Protocol_AMF.h"

namespace velmor {

void TimingAwardMediator::onRegister() {
    listen(view(), View::TIMING_AWARD,
           [] { send(WEB_REQUEST, {.protocol = Protocol_AMF::timingAward, .isLoading = true}); });
}

}  // namespace velmor
