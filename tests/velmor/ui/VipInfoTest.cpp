#include "velmor/ui/vip/VipInfo.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "core/text/Langage.h"
#include "support/OverlayTest.h"
#include "velmor/module/vip/VIP.h"
#include "velmor/module/vip/VipObj.h"

namespace velmor::ui {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kTextTopLevel = 3558;

class VipInfoTest : public OverlayTest {
protected:
    /// As a reply's role section does it: the sum first, the level after it.
    void credit(int payNum) {
        role->PayNum = payNum;
        role->vipObj = vip.getVipObj(payNum);
        loop.advance(100);
    }

    Ref<VipInfo> show() {
        const auto line = stage->addChild(make<VipInfo>(10, role, vip.getVipList()));
        loop.advance(100);
        return line;
    }

    /// The textures of the level icons, the bar's among them.
    static std::vector<std::string> pictures(const VipInfo& line) { return shownTextures(line); }

    bool shows(const std::string& text) const { return std::ranges::count(texts(), text) > 0; }

    model::VIP& vip = facade.proxy<model::VIP>();
};

TEST_F(VipInfoTest, FollowsTheSumOnceTheLevelHasFollowedIt) {
    const auto line = show();
    EXPECT_TRUE(shows("0/60"));
    EXPECT_THAT(pictures(*line), AllOf(Contains("vip_0"), Contains("vip_1")));

    credit(100);  // past the 60 of level 1, on the way to the 300 of level 2
    EXPECT_TRUE(shows("40/240"));
    EXPECT_TRUE(shows("200"));
    EXPECT_THAT(pictures(*line), AllOf(Contains("vip_1"), Contains("vip_2")));
}

TEST_F(VipInfoTest, AtTheTopLevelShowsOnlyItsText) {
    const std::string topText = tr(kTextTopLevel);
    const auto line = show();

    credit(60000);  // reaching the top while the line shows
    EXPECT_THAT(texts(), ElementsAre(topText));
    EXPECT_THAT(pictures(*line), IsEmpty());

    credit(70000);  // and more at the top
    EXPECT_THAT(texts(), ElementsAre(topText));
    EXPECT_THAT(pictures(*line), IsEmpty());

    stage->removeChild(*line);
    const auto builtAtTheTop = show();
    EXPECT_THAT(texts(), ElementsAre(topText));
    EXPECT_THAT(pictures(*builtAtTheTop), IsEmpty());
}

}  // namespace
}  // namespace velmor::ui
