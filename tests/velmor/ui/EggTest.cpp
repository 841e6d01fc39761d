/*
 * Checks where the egg popup lays out its rewards and that its board is centred.
 */
#include <gtest/gtest.h>

#include "support/OverlayTest.h"
#include "velmor/module/backpack/Backpack.h"
#include "velmor/module/item/ItemID.h"
#include "velmor/module/user/User.h"
#include "velmor/ui/egg/Egg.h"
#include "velmor/ui/egg/EggAnimation.h"

namespace velmor::ui {
namespace {

// Columns are 88 apart, so a full row runs from -176 to 176. The last of twelve is second in a
// short row and stands at -88, as in a full one; a lone reward stands at 0.
TEST(EggTest, RewardsLieFiveToARowAroundTheCentre) {
    EXPECT_EQ(EggAnimation::placeOf(0, 1), (Point{0, -8}));
    EXPECT_EQ(EggAnimation::placeOf(0, 10), (Point{-176, -88}));
    EXPECT_EQ(EggAnimation::placeOf(9, 10), (Point{176, 0}));
    EXPECT_EQ(EggAnimation::placeOf(11, 12), (Point{-88, 71}));
}

using EggPopupTest = OverlayTest;

TEST_F(EggPopupTest, TheBoardAndTheButtonsStandInTheMiddleOfThePopup) {
    loadAssets({"image/texture/egg.xml", "image/texture/egg.atf"});
    const auto popup = make<Egg>();
    // The twenty gifts are empty references: the layout must hold without any prize to show.
    popup->initData({facade.proxy<model::User>().playerRoleObj(), std::vector<Ref<model::GiftObj>>(20),
                     facade.proxy<model::Backpack>().getItemObj(model::ItemID::LuckHammer)});
    popup->addPopUp();
    loop.advance(500);

    // The board and the row of buttons under it, in the popup's content area.
    const DisplayObjectContainer* column = find("c1_btn")->parent()->parent();
    expectCentredIn(*column, *column->parent());
}

}  // namespace
}  // namespace velmor::ui
