#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "platform/net/Amf.h"
#include "platform/value/Json.h"

// Decoding a reply of 1,000 card records must be faster than the JSON library parsing the same data.
namespace {

using namespace platform;

Value cardListReply() {
    Value::Map cards;
    for (int i = 0; i < 1000; ++i) {
        cards.emplace_back(std::to_string(700000 + i),
                           Value::list({21103 + i % 40, i * 731, i % 2, i % 10, "101", 3, "0", 0, 0, 0, 0, 0, 0}));
    }
    return Value::map({{"command", "user.login"},
                       {"result", 0},
                       {"data", Value::map({{"initCard", Value::map(std::move(cards))}})},
                       {"serverTime", 1767582000}});
}

void CardReply_Amf(benchmark::State& state) {
    const std::string bytes = amf::encodeEnvelope({.messages = {{"/1/onResult", "null", cardListReply()}}});
    for (auto _ : state) benchmark::DoNotOptimize(amf::decodeEnvelope(bytes));
}
BENCHMARK(CardReply_Amf)->Unit(benchmark::kMicrosecond);

void CardReply_JsonLibrary(benchmark::State& state) {
    const std::string text = json::write(cardListReply());
    for (auto _ : state) benchmark::DoNotOptimize(nlohmann::json::parse(text));
}
BENCHMARK(CardReply_JsonLibrary)->Unit(benchmark::kMicrosecond);

}  // namespace
