/*
 * Checks which of the chosen pieces an upgrade uses up and what the upgraded piece gains. Fodder
 * is taken in the order chosen until the highest level is reached, and the rest is left out of the
 * plan. The planned experience, the levels gained and the flag for the highest level are checked
 * together.
 */
#include "velmor/module/equipList/UpgradePlan.h"

#include "support/BelongingsTest.h"

namespace velmor::model {
namespace {

using UpgradePlanTest = BelongingsTest;

TEST_F(UpgradePlanTest, TakesFodderUpToTheOneThatReachesTheHighestLevel) {
    // A grey piece is worth 30 plus its own experience: small gives 30, medium 360 and large 2030.
    constexpr int kGreyCap = 101;  // level 18 begins at 3060, 19 at 3420 and 20, its highest, at 3800
    const auto piece = givePiece("p", {kGreyCap, 3060});
    const auto small = givePiece("s", {kGreyCap, 0});
    const auto medium = givePiece("m", {kGreyCap, 330});
    const auto large = givePiece("l", {kGreyCap, 2000});

    // In the fourth case medium lifts 3060 to 3420 and large to 5450, past 3800, so small is
    // spared. In the last, large alone reaches 5090 and medium is spared. The surplus beyond 3800
    // stays in exp.
    const struct {
        EquipObjList chosen;
        std::string taken;
        int exp;
        int levelGain;
        bool reachesMaxLevel;
    } cases[] = {
        {{}, "", 3060, 0, false},
        {{small}, "s", 3090, 0, false},
        {{medium}, "m", 3420, 1, false},
        {{medium, large, small}, "ml", 5450, 2, true},
        {{large, medium}, "l", 5090, 2, true},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(idsOf(expected.chosen));
        const auto plan = UpgradePlan::of(*piece, expected.chosen);
        EXPECT_EQ(idsOf(plan.fodder), expected.taken);
        EXPECT_EQ(plan.exp, expected.exp);
        EXPECT_EQ(plan.levelGain, expected.levelGain);
        EXPECT_EQ(plan.reachesMaxLevel, expected.reachesMaxLevel);
    }
}

}  // namespace
}  // namespace velmor::model
