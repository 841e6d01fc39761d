/*
 * Registers how replies to card methods are turned into what gets announced. A row added with
 * reshape maps the reply to a value, or to nothing when the record it names is unknown; the
 * transformation row only opens a screen. The helpers look cards up in the collection, so they
 * show its state at the moment the reply is handled.
 */
#include "velmor/command/card/CardReplies.h"

#include "core/text/Langage.h"
#include "velmor/command/net/ReplyTable.h"
#include "velmor/events/AlertEvent.h"
#include "velmor/events/CardEvent.h"
#include "velmor/events/EnterType.h"
#include "velmor/module/buffSkill/BuffSkill.h"
#include "velmor/module/cardList/CardList.h"

namespace velmor {
namespace {

constexpr int kTextEvolutionFailed = 2043;

const model::CardList& collection() {
    return Notifier::proxy<model::CardList>();
}

Ref<model::CardObj> cardOf(const Value& reply) {
    return collection().findCardObj(reply["cardId"]);
}

/// A reply that names an unknown record is not announced.
template <class Row>
std::optional<Ref<Row>> ifKnown(Ref<Row> record) {
    return record ? std::optional(std::move(record)) : std::nullopt;
}

// The reply only names the card; the lists themselves come from the collection. A card not held
// yields nullopt, so nothing is announced.
std::optional<FodderLists> fodderLeft(const Value& reply) {
    const auto card = cardOf(reply);
    return card ? std::optional(collection().getFodderLists(card->Id)) : std::nullopt;
}

// The reply is not read: the answer is whatever the collection counts as spare at this point.
SpareCards spareCards(const Value& /*reply*/) {
    return collection().getSpareCards();
}

void revealConversion(const Value& reply) {
    if (const auto card = cardOf(reply)) enter(EnterType::SHOWCARD, {route::ShowCard::Type::transformation, card->Cid});
}

std::optional<EvolutionResult> revealEvolution(const Value& reply) {
    const int evolution = reply["evolution"].asInt();
    if (evolution == 0) {
        showAlert({AlertEvent::WARNING_TIPS, tr(kTextEvolutionFailed)});
        // A failed evolution still returns a value, an empty result, so it is announced; nullopt
        // below is kept for a card that is not held.
        return EvolutionResult{};
    }
    const auto card = cardOf(reply);
    if (!card) return std::nullopt;
    EvolutionResult result{evolution, card, collection().getFodderLists(card->Id)};
    enter(EnterType::SHOWCARD, {route::ShowCard::Type::evolution, card->Cid});
    return result;
}

}  // namespace

void addCardReplies(ReplyTable& replies) {
    replies.add(Protocol_AMF::transformation, revealConversion);
    replies.reshape(CARD_EVOLVED, revealEvolution);
    replies.reshape(CARD_CAST, [](const Value& reply) { return ifKnown(cardOf(reply)); });
    replies.reshape(CARD_DEVOURED, fodderLeft);
    replies.reshape(CARDS_DECOMPOSED, spareCards);
    replies.reshape(CARDS_SOLD, spareCards);
    replies.reshape(CARD_BUFF_DRAWN, [](const Value& reply) {
        return ifKnown(Notifier::proxy<model::BuffSkill>().getBuffSkillById(reply["cardBuff"].asInt()));
    });
    replies.reshape(CAPTAIN_BUFF_DRAWN, [](const Value& reply) {
        return ifKnown(Notifier::proxy<model::BuffSkill>().getBuffById(reply["captainBuff"].asInt()));
    });
}

}  // namespace velmor
