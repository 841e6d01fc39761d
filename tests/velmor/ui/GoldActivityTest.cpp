/*
 * Opens the gold popup for chosen numbers of pulls and VIP extras and compares the texts it shows.
 * The fixture writes the VIP object and both table entries before it creates the popup, while the
 * pull count lives in role->dayObj and may change before or during the visit.
 */
#include "velmor/ui/goldActivity/GoldActivity.h"

#include "core/text/Langage.h"
#include "support/OverlayTest.h"
#include "velmor/Config.h"
#include "velmor/module/staticData/CoefObj.h"
#include "velmor/module/user/DayObj.h"
#include "velmor/module/vip/VipObj.h"

namespace velmor {
namespace {

constexpr int kTextFree = 3316;
constexpr int kTextVipPulls = 3620;

class GoldActivityTest : public OverlayTest {
protected:
    /// The free pulls as the VIP model leaves them: the table's plus the level's own.
    void open(int freePulls, model::VipObj level) {
        role->vipObj = make<model::VipObj>(level);
        // The table entries are changed in place and outlive the popup, so each opening writes
        // both again.
        Config::getCoefConfig("GoldTree_Times")->Param1 = freePulls;
        Config::getCoefConfig("GoldTree_Money")->Param1 = 10;
        popup = make<ui::GoldActivity>();
        popup->initData({role, role->dayObj});
        popup->addPopUp();
        loop.advance(500);
    }
    void close() {
        popup->remove();
        loop.advance(500);
    }
    std::string pullLabel() const { return dynamic_cast<GButton&>(*find("gold_btn")).label(); }
    // Compares whole texts, so "3/8" is not found within "13/8".
    bool shows(const std::string& text) const { return std::ranges::count(texts(), text) > 0; }

    Ref<ui::GoldActivity> popup;
};

// The expected prices fit ten times the next pull's number less the level's extras: after 9 pulls
// with 2 extras, 10 * (10 - 2) = 80.
TEST_F(GoldActivityTest, TheButtonNamesTheNextPullsPriceOnceTheFreeOnesAreUsed) {
    struct Case {
        int freePulls;
        int treeNum;
        int pulls;
        std::string label;
    };
    const std::string free = tr(kTextFree);
    for (const Case& row : {Case{5, 0, 0, free}, Case{5, 0, 4, free}, Case{5, 0, 5, "60"}, Case{7, 2, 6, free},
                            Case{7, 2, 7, "60"}, Case{7, 2, 9, "80"}}) {
        role->dayObj->supplicationCount = row.pulls;
        open(row.freePulls, {.BaseId = row.treeNum > 0 ? 3 : 0, .TreeNum = row.treeNum});
        EXPECT_EQ(pullLabel(), row.label) << row.freePulls << " free, " << row.pulls << " pulled";
        close();
    }
}

TEST_F(GoldActivityTest, ProgressCountsPullsInSetsOfEightAndFollowsEachPull) {
    role->dayObj->supplicationCount = 8;
    open(5, {.BaseId = 3, .TreeNum = 2});
    EXPECT_TRUE(shows("0/8"));
    EXPECT_TRUE(shows(tr(kTextVipPulls, "VIP3", 2)));

    // The count changes while the popup is open, which must refresh both texts. 11 pulls are one
    // full set and 3 more, and the price is 10 * (12 - 2) = 100.
    role->dayObj->supplicationCount = 11;
    EXPECT_TRUE(shows("3/8"));
    EXPECT_EQ(pullLabel(), "100");
}

}  // namespace
}  // namespace velmor
