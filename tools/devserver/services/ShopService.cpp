// The mall's goods and packs, and the altar's cards.

#include <algorithm>
#include <cmath>

#include "devserver/Services.h"
#include "devserver/role/Cards.h"
#include "devserver/role/Goods.h"

namespace devserver {
namespace {

// Values of a gift row's Type. Only these two can be bought; buyPack refuses a row of any other
// type.
constexpr int kPack = 1;
constexpr int kLimitedPack = 2;

struct Goods {
    std::string_view key;    ///< Its row of coef.dat: the price, the price's step and the amount.
    std::string_view field;  ///< What it adds to.
};

// The client's key is looked up here, so no other row of coef.dat can be bought through buyGoods.
// The three gold offers have separate keys, hence separate counts and prices that rise
// independently.
constexpr Goods kGoods[] = {{"Shop_BuyStamina", "Stamina"},
                            {"Shop_BuyGold1", "Gold"},
                            {"Shop_BuyGold2", "Gold"},
                            {"Shop_BuyGold3", "Gold"},
                            {"Shop_BuyFriendLimit", "FriendNum"},
                            {"Shop_BuyBagSize", "BagNum"}};

/// Counts a purchase, and gives the number of today's earlier ones.
int countPurchase(const Role& role, const std::string& key) {
    // Goods are counted under their key and limited packs under their BaseId, in the same map of
    // the day.
    Value& purchases = role.today(Day::purchaseMap);
    const int earlier = purchases[key].asInt();
    purchases.set(key, earlier + 1);
    return earlier;
}

// Gold rises by Param2 with each earlier purchase. Other goods cost Param1 for the first two
// purchases and then double: 2 earlier ones give 2 x Param1, 3 give 4 x Param1. For stamina the
// VIP row's StaminaNum is taken off first, so with 2 there, 4 earlier purchases also give 2 x
// Param1. The max keeps a negative difference from lowering the price.
double priceOf(const Role& role, const Goods& goods, const Value& coef, int earlier) {
    if (goods.field == "Gold") return coef["Param1"].asNumber() + coef["Param2"].asNumber() * earlier;
    if (goods.field == "Stamina") earlier -= role.vipRow()["StaminaNum"].asInt();
    return coef["Param1"].asNumber() * std::pow(2, std::max(0, earlier - 1));
}

Value buyGoods(Call& call) {
    Role role(call);
    const std::string key = call.arg(0).asText();
    const auto goods = std::ranges::find(kGoods, key, &Goods::key);
    require(goods != std::end(kGoods), kTextNotAllowed);

    const Value& coef = call.tables().coef(key);
    role.pay(Currency::diamonds, priceOf(role, *goods, coef, countPurchase(role, key)));
    role.add(goods->field, coef["Param3"].asNumber());
    return Value::map();
}

Value buyPack(Call& call) {
    Role role(call);
    const Value& pack = call.tables()["gift"].find(call.arg(0));
    require(pack["Type"] == kPack || pack["Type"] == kLimitedPack, kTextNotAllowed);
    require(role.level() >= pack["SaleLv"].asInt(), kTextLevelTooLow);
    if (pack["Type"] == kLimitedPack) {
        // The count is the one before this purchase: with Num 3, counts 0, 1 and 2 pass and the
        // fourth attempt is refused.
        require(countPurchase(role, pack["BaseId"].asText()) < pack["Num"].asInt(), kTextNoMoreToday);
    }
    role.pay(Currency::diamonds, pack["Buy"].asNumber());
    grantGift(role, pack["BaseId"]);
    return Value::map();
}

Value buyCard(Call& call) {
    Role role(call);
    const Value& entry = call.tables()["shop"].find(call.arg(0));
    require(entry.isTrue(), kTextNotAllowed);
    require(role.level() >= entry["LevelLimit"].asInt(), kTextLevelTooLow);

    // One column serves two kinds of price. An id found in rankhonour is a rank that the role must
    // have reached, and BadgeNum is then paid in honour; any other id is an item, of which
    // BadgeNum are taken.
    const int badgeId = entry["BadgeId"].asInt();
    if (const bool isRank = call.tables()["rankhonour"].find(badgeId).isTrue(); isRank) {
        require(role["Rank"].asInt() >= badgeId, kTextNotAllowed);
        role.pay(Currency::honour, entry["BadgeNum"].asNumber());
    } else {
        takeItem(role, badgeId, entry["BadgeNum"].asNumber());
    }
    Cards cards(role);
    cards.requireRoom();
    cards.add(entry["ObjId"]);
    return Value::map({{"card_cid", entry["ObjId"]}});
}

}  // namespace

void addShopService(Services& services) {
    services.method(Protocol_AMF::buyCoef, buyGoods);
    services.method(Protocol_AMF::buyGift, buyPack);
    services.method(Protocol_AMF::buyCard, buyCard);
}

}  // namespace devserver
