/*
 * Times the decoding of a made-up login reply of 1,000 card records from AMF bytes against parsing
 * the same value from JSON text. Both inputs are encoded once before the rounds start, so only
 * reading them back is charged, along with freeing the result, which dies inside the timed lambda.
 */
#include <nlohmann/json.hpp>

#include "Benchmarks.h"
#include "platform/net/Amf.h"
#include "platform/value/Json.h"

namespace bench {
namespace {

using namespace platform;

constexpr int kRounds = 201;

// Fields repeat by remainders: card 41 has the key "700041", then 21103 + 1 = 21104, 41 * 731 =
// 29971, 1 and 1.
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

}  // namespace

Pair amfVersusJson() {
    const std::string bytes = amf::encodeEnvelope({.messages = {{"/1/onResult", "null", cardListReply()}}});
    const std::string text = json::write(cardListReply());
    return sideBySide(
        kRounds, [&] { return processorTime([&] { const auto reply = amf::decodeEnvelope(bytes); }); },
        [&] { return processorTime([&] { const auto reply = nlohmann::json::parse(text); }); });
}

}  // namespace bench
