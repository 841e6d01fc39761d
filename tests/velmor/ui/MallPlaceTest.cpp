/*
 * Checks on hand-built pack lists which tab and position MallPlace::of returns for an item.
 * Neither a running mall nor loaded tables are needed.
 */
#include "velmor/ui/mall/content/MallPlace.h"

#include <gtest/gtest.h>

#include "velmor/module/item/ConfigItemObj.h"
#include "velmor/module/item/ItemID.h"
#include "velmor/module/mall/Mall.h"

namespace velmor::ui {
namespace {

// Builds a pack holding one of each given item. Only BaseId is set on the items, as the lookup is
// tested by that number alone.
Ref<model::GiftObj> packOf(std::initializer_list<int> itemIds) {
    const auto pack = make<model::GiftObj>();
    for (const int id : itemIds) {
        pack->itemList.push_back({.item = make<model::ConfigItemObj>(), .num = 1});
        pack->itemList.back().item->BaseId = id;
    }
    return pack;
}

TEST(MallPlace, IsTheLastPackThatHoldsTheItemButNeverForGoldOrStamina) {
    using namespace model::ItemID;
    const model::DiamondLists lists{.packs = {packOf({Rune}), packOf({LuckHammer, Gold}), packOf({Honour, Rune})},
                                    .limitedPacks = {packOf({LuckHammer}), packOf({Stamina})}};
    // Rune is in packs 0 and 2, and the later wins. LuckHammer is also in an ordinary pack, but
    // the limited one takes precedence. Gold and Stamina are in packs yet give the default place,
    // just as DoubleExp does, which is in none.
    const std::pair<int, MallPlace> cases[] = {{Rune, {MallPlace::packs, 2}},
                                               {LuckHammer, {MallPlace::limitedPacks, 0}},
                                               {Gold, {}},
                                               {Stamina, {}},
                                               {DoubleExp, {}}};

    for (const auto& [item, expected] : cases) {
        const MallPlace place = MallPlace::of(item, lists);
        EXPECT_EQ(place.tab, expected.tab) << item;
        EXPECT_EQ(place.position, expected.position) << item;
    }
}

}  // namespace
}  // namespace velmor::ui
