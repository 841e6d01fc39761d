/*
 * Turns using, combining and selling items into server requests. None has a callback, so the view
 * is not told of the outcome from here.
 */
#include "velmor/mediator/backpack/BackpackMediator.h"

#include "velmor/events/NetEvent.h"

namespace velmor {

void BackpackMediator::onRegister() {
    listen(view(), View::USE_ITEM, [](int itemId) {
        send(WEB_REQUEST, {.protocol = Protocol_AMF::useItem, .data = {itemId}, .isLoading = true});
    });
    // The item id precedes the amount, as in the sale below; using an item sends the id alone.
    listen(view(), View::SYNTHESIS_ITEM, [](const ui::ItemAmount& amount) {
        send(WEB_REQUEST,
             {.protocol = Protocol_AMF::synthesis, .data = {amount.itemId, amount.num}, .isLoading = true});
    });
    listen(view(), View::SELL_ITEM, [](const ui::ItemAmount& amount) {
        send(WEB_REQUEST, {.protocol = Protocol_AMF::sellItem, .data = {amount.itemId, amount.num}, .isLoading = true});
    });
}

}  // namespace velmor
