/*
 * Turns items that a role holds into something else: a timed buff, gold, another item or random
 * gifts. Each handler first checks the count or the table value that it depends on, then takes the
 * items, and only then hands out the result. The effects and prices come from the item table, so
 * the client sends just ids and counts. Egg draws choose their gifts by weight from a prize table
 * of their own.
 */
#include <algorithm>

#include "devserver/Services.h"
#include "devserver/role/Goods.h"
#include "platform/value/Number.h"
#include "platform/value/Text.h"
#include "velmor/module/item/ItemID.h"

namespace devserver {
namespace {

constexpr int kMaxDraws = 10;

const Value& namedItem(Call& call) {
    return call.tables()["item"].find(call.arg(0));
}

/// An item that is used again lasts that much longer.
Value useItem(Call& call) {
    const Role role(call);
    const int id = call.arg(0).asInt();
    // The table decides what can be used: an item whose `UseTime` is 0 is refused before it is
    // taken.
    const double seconds = namedItem(call)["UseTime"].asNumber();
    require(seconds > 0, kTextNotAllowed);
    takeItem(role, id, 1);
    // The buff is stored as its end time. With a `UseTime` of 600, a use at 1000 ends at 1600, and
    // another at 1200 extends that to 2200. Once it has run out, the later `now` wins, so a use at
    // 3000 ends at 3600.
    role.buffs().set(std::to_string(id), std::max(role.buffs()[id].asNumber(), call.now()) + seconds);
    return Value::map({{"buff", role.buffs()}});
}

Value sellItem(Call& call) {
    Role role(call);
    const double price = namedItem(call)["SellPrice"].asNumber();
    const int count = call.arg(1).asInt();
    // A count below 1 must not get through, as a negative one would turn the sale around. A price
    // of 0 marks an item that cannot be sold.
    require(price > 0 && count > 0, kTextNotAllowed);
    takeItem(role, call.arg(0).asInt(), count);
    role.gain(Currency::gold, price * count);
    return {};
}

Value combine(Call& call) {
    Role role(call);
    const auto recipe = platform::split(namedItem(call)["SynthesisData"].asText(), "|");  // count, gold, result
    const int count = call.arg(1).asInt();
    // The three parts are indexed below, so their number is checked first. With a recipe of
    // "5|200|1047" and a count of 3, 15 items and 600 gold are taken and 3 of item 1047 are given.
    require(recipe.size() == 3 && count > 0, kTextNotAllowed);
    takeItem(role, call.arg(0).asInt(), platform::parseNumber(recipe[0]) * count);
    role.pay(Currency::gold, platform::parseNumber(recipe[1]) * count);
    giveItem(role, platform::parseInt(recipe[2]), count);
    return {};
}

// Picks a prize by weight, and the weights need not add up to a fixed sum. With weights 1, 3 and 6
// and a roll of 5, the rest falls to 4, then 1, then -5, which selects the third. A weight of 0 is
// never selected, because the rest is still above 0 when its turn comes.
Value drawGiftId(Call& call) {
    const Value::List& prizes = call.tables()["luckyhammer"].rows();
    int total = 0;
    for (const Value& prize : prizes) total += prize["Probability"].asInt();
    int roll = call.random().between(1, total);
    for (const Value& prize : prizes) {
        roll -= prize["Probability"].asInt();
        if (roll <= 0) return prize["Gid"];
    }
    refuse(kTextNotAllowed);
}

Value drawEggs(Call& call) {
    const Role role(call);
    const int draws = call.arg(0).asInt();
    require(draws >= 1 && draws <= kMaxDraws, kTextNotAllowed);
    // The hammers for all draws are taken together before the first gift is granted.
    takeItem(role, velmor::model::ItemID::LuckHammer, draws);
    Value::List ids;
    // `emplace_back` returns the element just added, so the id reported and the gift granted are
    // the same. The list has one id for each draw, in order, and may repeat.
    for (int draw = 0; draw < draws; ++draw) grantGift(role, ids.emplace_back(drawGiftId(call)));
    return Value::map({{"ids", Value::list(ids)}});
}

}  // namespace

void addItemService(Services& services) {
    services.method(Protocol_AMF::useItem, useItem);
    services.method(Protocol_AMF::sellItem, sellItem);
    services.method(Protocol_AMF::synthesis, combine);
    services.method(Protocol_AMF::luckyegg, drawEggs);
}

}  // namespace devserver
