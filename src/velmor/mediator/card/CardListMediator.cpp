/*
 * Turns the events of card items into route changes and lock requests, and refreshes the list from
 * CARDLIST_UPDATE_DATA. Neither direction keeps any state here.
 */
#include "velmor/mediator/card/CardListMediator.h"

#include "velmor/events/CardEvent.h"
#include "velmor/events/EnterType.h"
#include "velmor/events/NetEvent.h"
#include "velmor/ui/cardList/CardItemInfo.h"

namespace velmor {

void CardListMediator::onRegister() {
    using Panel = ui::CardItemInfo;
    listen(view(), Panel::SELL, [] { enter(EnterType::CARD); });
    listen(view(), Panel::VIEW_CARD_INFO, [](const std::string& id) { enter(EnterType::CARDINFO, id); });
    listen(view(), Panel::VIEW_EQUIP, [](const std::string& id) { enter(EnterType::EQUIP, id); });
    listen(view(), Panel::CARD_LOCK, [](const ui::CardLock& card) {
        // isLock is the card's present state, so the request asks for the opposite: a locked card
        // sends unlockCard, an unlocked one lockCard.
        const auto method = card.isLock ? Protocol_AMF::unlockCard : Protocol_AMF::lockCard;
        send(WEB_REQUEST, {.protocol = method, .data = {card.id}, .isLoading = true});
    });
    addEvent(CARDLIST_UPDATE_DATA, [this](const CardListUpdate& update) {
        // An update that names a single card is skipped. Only one without a card redraws the list.
        const bool endsBatch = !update.card;
        if (endsBatch) view().updateCardList(update.cardList);
    });
}

}  // namespace velmor
