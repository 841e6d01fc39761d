/*
 * Asks the server for the given number of draws, and hands the reply, read through EGGS_DRAWN, to
 * the view's showAwardItem.
 */
#include "velmor/mediator/backpack/EggMediator.h"

#include "velmor/events/ItemEvent.h"
#include "velmor/events/NetEvent.h"

namespace velmor {

void EggMediator::onRegister() {
    listen(view(), View::LUCKY_EGG, [this](int draws) {
        send(WEB_REQUEST, {.protocol = Protocol_AMF::luckyegg,
                           .data = {draws},
                           .callback = onReply(EGGS_DRAWN, view().owned(&View::showAwardItem)),
                           .isLoading = true});
    });
}

}  // namespace velmor
