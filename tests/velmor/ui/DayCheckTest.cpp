/*
 * Opens the daily check-in popup for a run of nine days and a VIP level without a gift.
 */
#include "velmor/ui/dayCheck/DayCheck.h"

#include "support/OverlayTest.h"
#include "velmor/module/vip/VipObj.h"

namespace velmor {
namespace {

using DayCheckTest = OverlayTest;

TEST_F(DayCheckTest, ALongRunOpensTheLastChestAndAVipLevelMayLackItsGift) {
    loadAssets({"image/texture/dayCheck.xml", "image/texture/dayCheck.atf"});
    // No gift is set, so no thumb may appear, but the button to collect must still be there. The
    // role and the list share this object.
    const auto giftless = make<model::VipObj>(model::VipObj{.BaseId = 1});
    role->vipObj = giftless;
    role->ContinuationLogin = 9;

    const auto popup = make<ui::DayCheck>();
    popup->initData({role, {make<model::VipObj>(), giftless}});
    popup->addPopUp();
    loop.advance(500);

    EXPECT_NE(find("vipGet_btn"), nullptr);
    EXPECT_EQ(find("thumb"), nullptr);
    EXPECT_EQ(shownTextures(*find("chest_4")).front(), "dayCheck_3");
    EXPECT_EQ(shownTextures(*find("chest_5")).front(), "dayCheck_1");
}

}  // namespace
}  // namespace velmor
