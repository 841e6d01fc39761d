#include <benchmark/benchmark.h>

#include "SampleGame.h"
#include "velmor/events/CardEvent.h"
#include "velmor/events/EquipEvent.h"
#include "velmor/events/ItemEvent.h"
#include "velmor/module/card/Card.h"
#include "velmor/module/cardList/CardList.h"
#include "velmor/module/equipList/EquipList.h"

// A login with 5,000 cards and 2,000 pieces must cost at most 14 times one with 500 and 200.
namespace {

using namespace velmor;

/// Every other piece is worn.
Value pieceRecords(int count) {
    Value::Map records;
    for (int i = 0; i < count; ++i) {
        records.emplace_back(std::to_string(i + 1), Value::list({(1 + i % 5) * 100 + 6, i % 200 * 37, i % 2, 0, i + 1}));
    }
    return Value::map(std::move(records));
}

Value cardRecords(int count, int pieceCount, const model::Rows<model::ConfigCardObj>& definitions) {
    Value::Map records;
    for (int i = 0; i < count; ++i) {
        const int weapon = 2 * i + 2 <= pieceCount ? 2 * i + 2 : 0;
        const int definition = definitions[i * 7 % definitions.size()]->BaseId;
        records.emplace_back(std::to_string(700000 + i), Value::list({definition, i % 500 * 731, 0, 0, 0, 0, 0, "0", "0",
                                                                      "0", "0", "0", std::to_string(weapon)}));
    }
    return Value::map(std::move(records));
}

void login(benchmark::State& state) {
    SampleGame game;
    BFacade& facade = game.facade;

    const int pieceCount = static_cast<int>(state.range(1));
    const Value pieces = pieceRecords(pieceCount);
    const Value cards =
        cardRecords(static_cast<int>(state.range(0)), pieceCount, facade.proxy<model::Card>().getCardList());
    for (auto _ : state) {
        facade.send(INIT_ITEM_LIST, Value::map());
        facade.send(INIT_EQUIP_LIST, pieces);
        facade.send(INIT_CARD_LIST, {.cardData = cards});

        state.PauseTiming();
        facade.proxy<model::CardList>().removeAll();
        facade.proxy<model::EquipList>().removeAll();
        state.ResumeTiming();
    }
}

BENCHMARK(login)->Args({500, 200})->Args({5000, 2000})->Unit(benchmark::kMillisecond);

}  // namespace
