/*
 * Loads the gift table and works out what each gift holds while its row is read. Reward strings
 * come first and currencies after them, which fixes the order of the tiles. The item definitions
 * must be there beforehand, since goods that find none are left out of the list.
 */
#include "velmor/module/gift/Gift.h"

#include "velmor/module/item/ItemID.h"

namespace velmor::model {
namespace {

std::vector<CountItem> contentsOf(const GiftObj& gift, const Definitions& definitions) {
    std::vector<CountItem> contents;
    for (const std::string& reward : {gift.Item1, gift.Item2, gift.Item3, gift.Item4, gift.Item5}) {
        // A string that yields no goods leaves no gap; the next reward moves up.
        if (const auto goods = getCountItem(reward, definitions)) contents.push_back(*goods);
    }
    const std::pair<int, int> currencies[] = {{ItemID::Gold, gift.Gold},
                                              {ItemID::Money, gift.Money},
                                              {ItemID::Stamina, gift.Stamina},
                                              {ItemID::Exp, gift.Exp},
                                              {ItemID::Honour, gift.Honour}};
    for (const auto& [id, amount] : currencies) {
        // Amounts of 0 are left out. A currency that the item table lacks gets no definition here
        // and goes out with the filter below.
        if (amount != 0) contents.push_back({.item = lookUp(*definitions.items, id), .num = amount});
    }
    // No tile can show goods without a definition.
    std::erase_if(contents, [](const CountItem& goods) { return !goods.hasDefinition(); });
    return contents;
}

}  // namespace

void Gift::reset(std::string_view table, const Definitions& definitions) {
    gifts_.clear();
    createObjectListCallBack<GiftObj>(table, [&](const Ref<GiftObj>& gift) {
        gift->itemList = contentsOf(*gift, definitions);
        gifts_[gift->BaseId] = gift;
    });
}

}  // namespace velmor::model
