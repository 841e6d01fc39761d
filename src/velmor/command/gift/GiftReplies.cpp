/*
 * Shows the player what a gift reply has brought, looking the gift up by its id in the shared gift
 * model.
 */
#include "velmor/command/gift/GiftReplies.h"

#include "velmor/events/AlertEvent.h"
#include "velmor/events/NotificationEvent.h"
#include "velmor/module/gift/Gift.h"

namespace velmor {

void floatStamina(int gained) {
    if (gained > 0) Notifier::send(ROLE_UPDATE_STAMINA, gained);
}

void receiveGift(const Value& reply) {
    const auto gift = Notifier::proxy<model::Gift>().getGiftObj(reply["giftId"].asInt());
    // An unknown gift shows neither stamina nor alert.
    if (!gift) return;
    floatStamina(gift->Stamina);
    showAlert({.kind = AlertEvent::RECEIVE_GIFT, .gift = gift});
}

}  // namespace velmor
