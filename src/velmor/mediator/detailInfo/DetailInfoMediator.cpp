/*
 * Requests that a piece of equipment be put on a card or taken off it, as the detail view asks.
 */
#include "velmor/mediator/detailInfo/DetailInfoMediator.h"

#include "velmor/events/NetEvent.h"

namespace velmor {

void DetailInfoMediator::onRegister() {
    listen(view(), View::ADD_EQUIP, [](const View::EquipChange& change) {
        send(WEB_REQUEST,
             {.protocol = Protocol_AMF::addEquipment, .data = {change.cardId, change.equipId}, .isLoading = true});
    });
    // Removal sends the position as a third argument after card and piece. Adding uses the same
    // EquipChange but leaves its position out.
    listen(view(), View::DEL_EQUIP, [](const View::EquipChange& change) {
        send(WEB_REQUEST, {.protocol = Protocol_AMF::delEquipment,
                           .data = {change.cardId, change.equipId, change.position},
                           .isLoading = true});
    });
}

}  // namespace velmor
