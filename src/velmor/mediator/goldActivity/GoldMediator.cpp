/*
 * Asks the server for gold when the view wants it, without arguments or busy popup.
 */
#include "velmor/mediator/goldActivity/GoldMediator.h"

#include "velmor/events/NetEvent.h"
#include "velmor/module/net/Protocol_AMF.h"

namespace velmor {

void GoldMediator::onRegister() {
    listen(view(), View::ASK_GOLD, [] { send(WEB_REQUEST, {.protocol = Protocol_AMF::tree}); });
}

}  // namespace velmor
