#include "velmor/module/gift/Gift.h"

#include <gmock/gmock.h>

#include "support/PlayerTest.h"
#include "velmor/command/config/AllDefinitions.h"
#include "velmor/module/card/ConfigCardObj.h"
#include "velmor/module/equipList/ConfigEquipObj.h"
#include "velmor/module/item/ConfigItemObj.h"

namespace velmor::model {
namespace {

using testing::ElementsAre;
using testing::Pair;

/// Each entry as its definition's id and its count.
std::vector<std::pair<int, int>> contentsOf(const GiftObj& gift) {
    std::vector<std::pair<int, int>> contents;
    for (const CountItem& goods : gift.itemList) {
        const int id = goods.card ? goods.card->BaseId : goods.item ? goods.item->BaseId : goods.equip->BaseId;
        contents.emplace_back(id, goods.num);
    }
    return contents;
}

using GiftTest = PlayerTest;

TEST_F(GiftTest, TheGoodsComeFirstAndThenTheCurrenciesInTheirOwnOrder) {
    auto& gifts = facade.proxy<Gift>();
    // Hammers with gold and experience; then honour and diamonds behind a piece, a kind of no goods and an unknown
    // item.
    gifts.reset(
        "1,0,0,0,0,500,0,20,0,1|10100|3,0,0,0,0,0,0,0,gift,0,1\r\n"
        "2,0,0,0,50,0,0,0,100,2|406|1,7|10100|1,1|99999|1,0,0,0,0,0,gift,0,1\r\n"
        "3,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,gift,0,1",
        allDefinitions());

    EXPECT_THAT(contentsOf(*gifts.getGiftObj(1)), ElementsAre(Pair(10100, 3), Pair(10001, 500), Pair(10003, 20)));
    EXPECT_THAT(contentsOf(*gifts.getGiftObj(2)), ElementsAre(Pair(406, 1), Pair(10004, 50), Pair(10025, 100)));
    EXPECT_TRUE(gifts.getGiftObj(2)->itemList.front().equip);
    EXPECT_TRUE(gifts.getGiftObj(3)->itemList.empty());
    EXPECT_FALSE(gifts.getGiftObj(4));
}

}  // namespace
}  // namespace velmor::model
