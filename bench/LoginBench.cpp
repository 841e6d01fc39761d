/*
 * Times how a login's pieces and cards are taken in, with 5,000 cards and 2,000 pieces against a
 * tenth of each. The records are built once per trial. Each round empties both lists, steps the
 * loop, and then sends the items, the pieces and the cards in that order, with only the sending on
 * the clock.
 */
#include "Benchmarks.h"
#include "SampleGame.h"
#include "velmor/events/CardEvent.h"
#include "velmor/events/EquipEvent.h"
#include "velmor/events/ItemEvent.h"
#include "velmor/module/card/Card.h"
#include "velmor/module/cardList/CardList.h"
#include "velmor/module/equipList/EquipList.h"

namespace bench {
namespace {

using namespace velmor;

constexpr int kRounds = 21;

/// Every other piece is worn.
Value pieceRecords(int count) {
    Value::Map records;
    for (int i = 0; i < count; ++i) {
        // Piece 8 (i = 7) becomes 306, 259, 1, 0, 8. The third field is 1 for even ids, the ones
        // that `cardRecords` hands out as weapons.
        records.emplace_back(std::to_string(i + 1),
                             Value::list({(1 + i % 5) * 100 + 6, i % 200 * 37, i % 2, 0, i + 1}));
    }
    return Value::map(std::move(records));
}

Value cardRecords(int count, int pieceCount, const model::Rows<model::ConfigCardObj>& definitions) {
    Value::Map records;
    for (int i = 0; i < count; ++i) {
        // Card i wears piece 2i + 2 while there is one. With 2,000 pieces, cards 0 to 999 wear
        // pieces 2 to 2000, and the rest get 0.
        const int weapon = 2 * i + 2 <= pieceCount ? 2 * i + 2 : 0;
        // Walks the definitions in strides of 7 and wraps round, so the table must not be empty.
        const int definition = definitions[i * 7 % definitions.size()]->BaseId;
        records.emplace_back(std::to_string(700000 + i), Value::list({definition, i % 500 * 731, 0, 0, 0, 0, 0, "0",
                                                                      "0", "0", "0", "0", std::to_string(weapon)}));
    }
    return Value::map(std::move(records));
}

Trial loggingIn(BFacade& facade, int cardCount, int pieceCount) {
    const Value pieces = pieceRecords(pieceCount);
    const Value cards = cardRecords(cardCount, pieceCount, facade.proxy<model::Card>().getCardList());
    return [&facade, pieces, cards] {
        facade.proxy<model::CardList>().removeAll();
        facade.proxy<model::EquipList>().removeAll();
        Loop::current().step();  // frees what the last round has retired
        return processorTime([&] {
            facade.send(INIT_ITEM_LIST, Value::map());
            facade.send(INIT_EQUIP_LIST, pieces);
            facade.send(INIT_CARD_LIST, {.cardData = cards});
        });
    };
}

}  // namespace

Pair loginScale() {
    SampleGame game;
    return sideBySide(kRounds, loggingIn(game.facade, 5000, 2000), loggingIn(game.facade, 500, 200));
}

}  // namespace bench
