/*
 * Turns the config tables into the mall's and the altar's lists for one player and keeps them in
 * step with that player's purchases of the day. Setting a role rebuilds the lists: shop rows are
 * sorted by their BadgeId into the altar's tabs, while the fixed goods and the gift packs go to
 * the diamond lists. Building leaves the goods' prices and the limited packs' remaining counts
 * open; reprice fills them in at the end and runs again when the watched buyObject changes.
 */
#include "velmor/module/mall/Mall.h"

#include <algorithm>
#include <cmath>

#include "core/text/Langage.h"
#include "velmor/module/card/ConfigCardObj.h"
#include "velmor/module/equipList/ConfigEquipObj.h"
#include "velmor/module/item/ItemID.h"
#include "velmor/module/role/RoleObj.h"
#include "velmor/module/staticData/CoefObj.h"
#include "velmor/module/user/DayObj.h"

namespace velmor::model {
namespace {

/// The `BadgeId` of each tab of the altar.
constexpr std::array kBadgeItems{10021, 10022, 10023, 10024};
constexpr std::array kTItems{10027, 10028, 10029, 10030};
// Rank ids, not item ids: shelve looks them up among the ranks and charges honour for the card.
constexpr std::array kSRanks{23, 29};

enum class Pricing { doubling, linear };

/// Its coefficient row holds the base price, the step of a linear price, and the amount gained.
struct Goods {
    // Names the coefficient row and the day's purchase counter, and becomes the entry's BaseId, so
    // the same text must fit all three.
    std::string_view key;
    int nameText;
    int tipsText;
    const char* image;
    int itemId;  ///< 0 for slots.
    Pricing pricing;
};

constexpr Goods kGoods[] = {
    {"Shop_BuyStamina", 3287, 3288, "mall_saminaMax", ItemID::Stamina, Pricing::doubling},
    {"Shop_BuyGold1", 3289, 3290, "mall_gold_1", ItemID::Gold, Pricing::linear},
    {"Shop_BuyGold2", 3289, 3290, "mall_gold_2", ItemID::Gold, Pricing::linear},
    {"Shop_BuyGold3", 3289, 3290, "mall_gold_3", ItemID::Gold, Pricing::linear},
    {"Shop_BuyFriendLimit", 3293, 3295, "mall_friendMax", 0, Pricing::doubling},
    {"Shop_BuyBagSize", 3294, 3296, "mall_cardMax", 0, Pricing::doubling},
};

// With Param1 = 50, a doubling price is 50 for the first and the second purchase, then 100, then
// 200. With Param1 = 100 and Param2 = 20, a linear price after three purchases is 160.
int priceOf(const Goods& goods, const CoefObj& coef, double boughtToday) {
    if (goods.pricing == Pricing::linear) return toInt(coef.Param1 + coef.Param2 * boughtToday);
    return boughtToday > 0 ? toInt(coef.Param1 * std::pow(2, boughtToday - 1)) : coef.Param1;
}

// Ids and lists pair up by position: 10022 is at index 1 of kBadgeItems and so gives the second
// list. The shared size parameter stops arrays of different lengths from compiling; an unlisted id
// gives null.
template <std::size_t tabs>
Rows<MallObj>* tabOf(int badgeId, const std::array<int, tabs>& badgeIds, std::array<Rows<MallObj>, tabs>& lists) {
    const auto found = std::ranges::find(badgeIds, badgeId);
    return found == badgeIds.end() ? nullptr : &lists[found - badgeIds.begin()];
}

/// Lets the detail popups of a pack and of its goods offer the way to the mall.
void markAsSold(GiftObj& pack) {
    pack.isBuy = true;
    for (const CountItem& goods : pack.itemList) {
        if (goods.item) goods.item->IsBuy = true;
        if (goods.equip) goods.equip->IsBuy = true;
    }
}

}  // namespace

void Mall::removeAll() {
    // Must come before the player is cleared, because reprice dereferences player_ unchecked.
    purchasesWatch_.cancel();
    player_ = nullptr;
}

void Mall::setPlayerRoleObj(const Ref<RoleObj>& player) {
    removeAll();
    player_ = player;
    badgeLists_ = tLists_ = {};
    sLists_ = {};
    diamondLists_ = {};
    // Needs player_ already set, since a rank's name depends on the player's camp.
    buildAltar();
    buildGoods();
    buildPacks();
    reprice();
    purchasesWatch_ = watch(player->dayObj->buyObject, &Mall::reprice);
}

void Mall::buildAltar() {
    const auto add = [this](const Ref<MallObj>& entry) {
        entry->BuyObj = lookUp(*tables_.cards, entry->ObjId);
        if (!entry->BuyObj) return;
        entry->Name = entry->BuyObj->Name;
        shelve(entry);
    };
    try {
        createObjectListCallBack<MallObj>(tables_.shop, add);
    } catch (const DataFault&) {
        // Replaces the fault's own text and still leaves setPlayerRoleObj, before goods and packs
        // are built.
        throw DataFault("MallObj 无法解析数据，配置表字段长度不一样");
    }
}

/// A row whose currency or rank the tables lack is sold nowhere.
void Mall::shelve(const Ref<MallObj>& entry) {
    const int badgeId = entry->BadgeId;
    if (auto* tab = tabOf(badgeId, kSRanks, sLists_)) {
        const Ref<RankHonourObj> rank = lookUp(*tables_.ranks, badgeId);
        if (!rank || !setCurrency(*entry, ItemID::Honour)) return;
        entry->RankLimit = rank->nameFor(player_->Camp);
        tab->push_back(entry);
        return;
    }
    // No id is in both arrays, so a row lands in one tab at most; an id in neither is dropped.
    for (auto* tab : {tabOf(badgeId, kBadgeItems, badgeLists_), tabOf(badgeId, kTItems, tLists_)}) {
        if (tab && setCurrency(*entry, badgeId)) tab->push_back(entry);
    }
}

bool Mall::setCurrency(MallObj& entry, int itemId) const {
    entry.CurrencyObj = lookUp(*tables_.items, itemId);
    if (entry.CurrencyObj) entry.Currency_Icon_id = entry.CurrencyObj->IconPack;
    return entry.CurrencyObj != nullptr;
}

void Mall::buildGoods() {
    for (const Goods& goods : kGoods) {
        const Ref<CoefObj> coef = lookUp(*tables_.coefs, goods.key);
        // Goods without a coefficient row are left out here, which is what lets reprice
        // dereference the same lookup without a check.
        if (!coef) continue;
        const auto entry = make<MallObj>();
        entry->BaseId = goods.key;
        entry->Name = std::to_string(goods.nameText);
        entry->Tips = tr(goods.tipsText, coef->Param3);
        entry->BuyImage = goods.image;
        entry->CurrencyObj = lookUp(*tables_.items, ItemID::Money);
        entry->Currency_Icon_id = "icon_money";
        entry->BuyCount = goods.itemId == 0 ? coef->Param3 : 0;
        entry->DiamondObj = lookUp(*tables_.items, goods.itemId);
        // Marks the item in the shared table, not a copy, so the flag outlasts this entry.
        if (entry->DiamondObj) entry->DiamondObj->IsBuy = true;
        diamondLists_.goods.push_back(entry);
    }
}

void Mall::buildPacks() {
    for (const auto& [id, gift] : *tables_.gifts) {
        if (gift->Type != GiftObj::kTypePack && gift->Type != GiftObj::kTypeLimitedPack) continue;
        markAsSold(*gift);
        (gift->Type == GiftObj::kTypePack ? diamondLists_.packs : diamondLists_.limitedPacks).push_back(gift);
    }
}

void Mall::reprice() {
    const Value bought = player_->dayObj->buyObject;
    for (const auto& entry : diamondLists_.goods) {
        // The search cannot miss, as buildGoods took each BaseId from this same array.
        const Goods& goods = *std::ranges::find(kGoods, entry->BaseId, &Goods::key);
        entry->BadgeNum = priceOf(goods, *lookUp(*tables_.coefs, goods.key), bought[goods.key].asInt());
    }
    for (const auto& pack : diamondLists_.limitedPacks) {
        const double boughtToday = bought[pack->BaseId].asInt();
        // A pack with Num 5 that was bought twice today has 3 left.
        pack->buyLastCount = toInt(pack->Num - boughtToday);
    }
}

}  // namespace velmor::model
