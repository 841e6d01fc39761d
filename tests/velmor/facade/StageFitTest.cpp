/*
 * Checks the viewport and side paddings that fitStage gives for several screens. Phones are
 * covered completely, with the overflow cut off, while tablets show the whole stage between bars.
 */
#include "velmor/facade/StageFit.h"

#include <gtest/gtest.h>

namespace velmor {
namespace {

TEST(StageFit, CutsOnPhonesAndLeavesBarsOnTablets) {
    struct Case {
        Size screen;
        bool isTablet;
        Point origin;
        double width;
        int left, right;
    };
    // Width is 1.775 times height. At 800 by 480 a phone gets 480 * 1.775 = 852, so x is (800 -
    // 852) / 2 = -26.
    const Case cases[] = {
        {{800, 480}, false, {-26, 0}, 852, 34, 69},     {{1280, 960}, false, {-212, 0}, 1704, 141, 282},
        {{2340, 1080}, false, {0, -119.2}, 2340, 0, 0}, {{2048, 1536}, true, {0, 191.1}, 2048, 0, 0},
        {{2560, 1080}, true, {321.5, 0}, 1917, 0, 0},
    };
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.screen.width);
        const StageFit fit = fitStage(expected.screen, expected.isTablet);
        EXPECT_NEAR(fit.viewport.x, expected.origin.x, 0.1);
        EXPECT_NEAR(fit.viewport.y, expected.origin.y, 0.1);
        EXPECT_NEAR(fit.viewport.width, expected.width, 0.1);
        EXPECT_EQ(fit.paddingLeft, expected.left);
        EXPECT_EQ(fit.paddingRight, expected.right);
    }
}

}  // namespace
}  // namespace velmor
