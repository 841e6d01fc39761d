/*
 * Routes goods by item id: currencies and experience end up in the role's own fields, other items
 * in its "item" slot, which holds counts under the id as text. Giving and taking validate the
 * amount before they touch anything. Rewards given as text and rows of the gift table are broken
 * down into these same calls, or into cards and equipment added one at a time.
 */
#include "devserver/role/Goods.h"

#include <cmath>

#include "devserver/role/Cards.h"
#include "devserver/role/Equipment.h"
#include "platform/value/Text.h"
#include "velmor/module/item/ItemID.h"

namespace devserver {
namespace {

namespace ItemID = velmor::model::ItemID;

constexpr int kTextTooFewItems = 21301;

constexpr int kCard = 0;
constexpr int kItem = 1;
constexpr int kPiece = 2;

std::optional<Currency> currencyOf(int itemId) {
    switch (itemId) {
        case ItemID::Gold: return Currency::gold;
        case ItemID::Money: return Currency::diamonds;
        case ItemID::Stamina: return Currency::stamina;
        case ItemID::Honour: return Currency::honour;
        default: return std::nullopt;
    }
}

// Role::gain does not look at the sign, so this check is what keeps a negative gift from draining
// a balance. NaN and infinity are refused as well.
void checkAmount(const Role& role, int itemId, double count) {
    require(!role.call().tables()["item"].find(itemId).isNone() && std::isfinite(count) && count >= 0, kTextNotAllowed);
}

void setCount(const Role& role, int itemId, double count) {
    role.state("item").set(std::to_string(itemId), count);
}

}  // namespace

double itemCount(const Role& role, int itemId) {
    const auto currency = currencyOf(itemId);
    return currency ? role.balance(*currency) : role.state("item")[std::to_string(itemId)].asNumber();
}

void giveItem(Role role, int itemId, double count) {
    checkAmount(role, itemId, count);
    if (const auto currency = currencyOf(itemId)) return role.gain(*currency, count);
    if (itemId == ItemID::Exp) return role.gainExp(count);
    setCount(role, itemId, itemCount(role, itemId) + count);
}

// A currency goes through Role::pay, which refuses with that currency's own text; other items
// share one text. An item used up stays in the slot with a count of 0.
void takeItem(Role role, int itemId, double count) {
    checkAmount(role, itemId, count);
    if (const auto currency = currencyOf(itemId)) return role.pay(*currency, count);
    require(itemCount(role, itemId) >= count, kTextTooFewItems);
    setCount(role, itemId, itemCount(role, itemId) - count);
}

Value itemCounts(const Role& role) {
    return Value::map(role.state("item").entries());
}

void grantReward(const Role& role, const Value& reward) {
    const Value parts = Value::listOf(platform::split(reward.asText(), "|"));
    const int id = parts[1].asInt();
    const int count = parts[2].asInt();
    // Items are given in one step. Cards and equipment are separate records, so "0|10404|2" adds
    // card 10404 twice.
    if (parts[0] == kItem) return giveItem(role, id, count);
    for (int i = 0; i < count; ++i) {
        if (parts[0] == kCard) Cards(role).add(id);
        if (parts[0] == kPiece) Equipment(role).add(id);
    }
}

void grantGift(const Role& role, const Value& giftId) {
    const Value& gift = role.call().tables()["gift"].find(giftId);
    require(!gift.isNone(), kTextNotAllowed);
    for (const char* column : {"Item1", "Item2", "Item3", "Item4", "Item5"}) grantReward(role, gift[column]);
    const std::pair<const char*, int> currencies[] = {{"Gold", ItemID::Gold},
                                                      {"Money", ItemID::Money},
                                                      {"Stamina", ItemID::Stamina},
                                                      {"Exp", ItemID::Exp},
                                                      {"Honour", ItemID::Honour}};
    // An amount of 0 passes the check and adds nothing, but these five ids must exist in the item
    // table, or the gift is refused.
    for (const auto& [column, itemId] : currencies) giveItem(role, itemId, gift[column].asNumber());
}

}  // namespace devserver
