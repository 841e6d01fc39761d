/*
 * Applies card data from the server to the player's collection. Login resets the collection and
 * fills it, and later sections add, remove and change cards in it. Both ways of adding share
 * addCards, and changes to a held card go through cardToChange, so an unknown definition or a card
 * not held is logged and passed over while the rest goes on.
 */
#include "velmor/command/card/CardCommands.h"

#include "platform/loop/Diagnostics.h"
#include "velmor/command/enter/Gates.h"
#include "velmor/events/FormationEvent.h"
#include "velmor/module/card/Card.h"
#include "velmor/module/cardList/CardList.h"

namespace velmor {
namespace {

void addCards(const Value& records) {
    const auto& definitions = Notifier::proxy<model::Card>();
    auto& collection = Notifier::proxy<model::CardList>();
    for (const auto& [id, record] : records.entries()) {
        if (const auto card = definitions.createCardObj(id, record[0].asInt(), record)) {
            collection.addCardObj(card);
        } else {
            trace("Skipped card " + id + ": unknown definition");
        }
    }
}

/// Null, with a line in the log, when the server names a card that the player does not hold.
Ref<model::CardObj> cardToChange(const Value& id) {
    Ref<model::CardObj> card = Notifier::proxy<model::CardList>().findCardObj(id);
    if (!card) trace("Skipped the change of card " + id.asText() + ": not held");
    return card;
}

}  // namespace

void InitCardListCommand::execute(const CardLoginData& login) {
    proxy<model::CardList>().reset(playerRole());
    addCards(login.cardData);
    // Comes last, so that the formation can find its cards already in the collection.
    send(INIT_FORMATION_LIST, login.formationData);
}

void UpdateCardDataCommand::execute(const Value& section) {
    auto& collection = proxy<model::CardList>();
    if (section["add"].isTrue()) {
        addCards(section["add"]);
        send(CARDLIST_UPDATE_DATA, {collection.getCardList()});
    }
    if (section["del"].isTrue()) {
        for (const Value& id : section["del"].items()) collection.removeCardObj(id.asText());
        send(CARDLIST_UPDATE_DATA, {collection.getCardList()});
    }
    // Runs after the additions, so a card that the same section brought can be found and changed.
    // This loop sends no CARDLIST_UPDATE_DATA of its own.
    for (const auto& [id, changes] : section["update"].entries()) {
        if (const auto card = cardToChange(id)) proxy<model::Card>().updateCardObj(*card, changes);
    }
}

void LockCommand::execute(const Value& reply) {
    if (const auto card = cardToChange(reply["cardId"])) card->IsLock = 1;
}

void UnlockCommand::execute(const Value& reply) {
    if (const auto card = cardToChange(reply["cardId"])) card->IsLock = 0;
}

}  // namespace velmor
