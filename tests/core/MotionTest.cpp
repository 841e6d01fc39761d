/*
 * Runs shakes and tweens on display objects by advancing a loop, then checks the plain arithmetic
 * of the velocity and vector helpers. The motion tests share a fixture whose target is already on
 * the stage, because leaving the stage is what ends a motion early.
 */
#include <gtest/gtest.h>

#include "core/utils/AnimationUtil.h"
#include "core/utils/ShakeUtil.h"
#include "core/utils/Vector2D.h"
#include "core/utils/VelocityUtils.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/loop/Loop.h"

namespace velmor {
namespace {

using namespace platform;

struct Motion : testing::Test {
    Loop loop;
    Ref<Stage> stage = make<Stage>();
    Ref<Quad> target = stage->addChild(make<Quad>(10, 10));
};

TEST_F(Motion, OneShakeRunsAtATimeAndPutsItsTargetBack) {
    const auto other = stage->addChild(make<Quad>(10, 10));
    target->setPosition(30, 40);
    ShakeUtil::ScreenShakeUtil(*target, 5, 50, 7);
    loop.advance(60);
    EXPECT_NE(target->position(), (Point{30, 40}));
    EXPECT_NEAR(target->x(), 30, 5);

    // Asked for 60 ms into the first shake, this one is dropped, not queued: 60 ms later the other
    // quad is still at the origin.
    ShakeUtil::ScreenShakeUtil(*other, 5, 50, 7);
    loop.advance(60);
    EXPECT_EQ(other->position(), Point{});
    loop.advance(20);
    EXPECT_EQ(target->position(), (Point{30, 40}));
    EXPECT_FALSE(ShakeUtil::Shakeing());

    ShakeUtil::ScreenShakeUtil(*other, 5, 50, 7);
    EXPECT_TRUE(ShakeUtil::Shakeing());
    // The running flag is shared by all targets, so a shake that ended with its target without
    // clearing it would block the next one.
    other->removeFromParent(true);
    EXPECT_FALSE(ShakeUtil::Shakeing()) << "a scene closed in mid-shake must not block later shakes";
}

TEST_F(Motion, ALoopWithACallbackMakesOneRound) {
    int calls = 0;
    // The duration is in seconds, so the scale peaks at 2 after 500 ms. The further 3000 ms leave
    // room for more rounds, which must not come.
    AnimationUtil().zoomInOut(*target, 0.5, 2, detached([&] { ++calls; }));
    loop.advance(500);
    EXPECT_EQ(target->scaleX(), 2);
    loop.advance(3000);
    EXPECT_EQ(target->scaleX(), 1);
    EXPECT_EQ(calls, 1);
}

TEST_F(Motion, AnEndlessLoopRunsUntilStoppedOrOffTheStage) {
    AnimationUtil fade;
    // Stopping before anything has started must do no harm.
    fade.stop();
    fade.fadeInOut(*target, 0.5, 0.3);
    AnimationUtil().moveInOut(*target, 0.5, {0, 0}, {15, 7});
    EXPECT_EQ(target->alpha(), 0);
    loop.advance(2000);
    EXPECT_EQ(target->alpha(), 0.3);

    // Stopping leaves the alpha where it stood and does not restore the value from before the
    // fade.
    fade.stop();
    loop.advance(500);
    EXPECT_EQ(target->alpha(), 0.3);
    EXPECT_EQ(target->position(), (Point{15, 7}));
    // Nothing stops the endless move, so leaving the stage has to end it.
    target->removeFromParent();
    EXPECT_FALSE(Tween::isTweening(*target));
}

TEST(VelocityUtils, StepsAreWholeAndNeverOvershoot) {
    // Each case pairs a destination with the step from the origin at speed 10. (30, 40) is 50
    // away, so a fifth of it is taken, (6, 8); (3, 4) is only 5 away and is reached at once.
    // Halves round up, so (-0.5, 0.5) gives (0, 1).
    const std::pair<Point, Point> cases[] = {
        {{3, 4}, {3, 4}}, {{30, 40}, {6, 8}}, {{0, -25}, {0, -10}}, {{0, 0}, {0, 0}}, {{-0.5, 0.5}, {0, 1}}};
    for (const auto& [to, step] : cases) EXPECT_EQ(VelocityUtils::getVelocity(10, 0, 0, to.x, to.y), step);
}

TEST(Vector2D, AnglesAndZeroVectors) {
    EXPECT_EQ(Vector2D(1, 0).rotateNew(90).toString(), "[0,1]");
    EXPECT_EQ(Vector2D(1.5, -1.0 / 3).toString(), "[1.5,-0.333]");
    EXPECT_DOUBLE_EQ(Vector2D(1, 0).getAngle(), 180);
    EXPECT_DOUBLE_EQ(Vector2D(0, -1).getAngle(), 270);
    // Rounding can push the cosine of two equal vectors just past 1, where acos gives NaN; the
    // angle must still be exactly 0.
    EXPECT_EQ(Vector2D(2, 3).angleBetween({2, 3}), 0);

    // A zero vector has no direction: its angle to another is NaN, normalizing leaves it at zero,
    // and giving it a length points it along x.
    Vector2D zero;
    EXPECT_TRUE(std::isnan(zero.angleBetween({1, 0})));
    zero.normalize();
    EXPECT_TRUE(zero.equals({0, 0}));
    zero.setLength(5);
    EXPECT_TRUE(zero.equals({5, 0}));
}

}  // namespace
}  // namespace velmor
