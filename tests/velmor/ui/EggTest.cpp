#include <gtest/gtest.h>

#include "velmor/ui/egg/EggAnimation.h"

namespace velmor::ui {
namespace {

TEST(EggTest, RewardsLieFiveToARowAroundTheCentre) {
    EXPECT_EQ(EggAnimation::placeOf(0, 1), (Point{0, -8}));
    EXPECT_EQ(EggAnimation::placeOf(0, 10), (Point{-176, -88}));
    EXPECT_EQ(EggAnimation::placeOf(9, 10), (Point{176, 0}));
    EXPECT_EQ(EggAnimation::placeOf(11, 12), (Point{-88, 71}));
}

}  // namespace
}  // namespace velmor::ui
