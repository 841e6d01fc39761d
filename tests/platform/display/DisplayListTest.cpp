/*
 * Exercises the display tree below a Stage: geometry, adding and removing, touches, clips and
 * tweens. Time and deferred work move on through the Loop, while touches are handed to the stage
 * directly and travel from the target up to its ancestors. Listeners belong to the fixture's
 * observer, and several of them change the tree in the middle of an event, which it has to
 * survive.
 */
#include <gmock/gmock.h>

#include <numbers>

#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/loop/Diagnostics.h"
#include "platform/loop/Loop.h"
#include "platform/tween/Tween.h"

namespace platform {
namespace {

using testing::ElementsAre;
using enum TouchPhase;

/// Like the game's containers: used once, and destroyed with its children when it leaves the stage.
struct SingleUse : Sprite {
    // Empties itself before it is disposed of, so that nested containers of this kind are taken
    // apart while the removal is still going on.
    void onRemovedFromStage() override {
        removeChildren(true);
        dispose();
    }
};

struct DisplayList : testing::Test {
    Ref<Quad> addQuad(DisplayObjectContainer& parent, Rect area) {
        auto quad = parent.addChild(make<Quad>(area.width, area.height));
        quad->setPosition(area.x, area.y);
        return quad;
    }
    // The list is held by reference, so it has to outlive the touches sent to the object.
    void recordTouches(DisplayObject& object, std::vector<TouchPhase>& phases) {
        observer.listen(object, TOUCH, [&phases](const Touch& touch) { phases.push_back(touch.phase); });
    }

    Loop loop;
    Owner observer;
    // Has to stand before box, whose initializer already adds a child to it.
    Ref<Stage> stage = make<Stage>();
    Ref<Sprite> box = stage->addChild(make<Sprite>());
};

TEST_F(DisplayList, PointsAndBoundsFollowPivotScaleAndRotation) {
    const auto quad = addQuad(*box, {100, 50, 40, 20});
    box->setPosition(10, 10);
    quad->centerPivot();
    quad->setScaleX(-2);
    // The pivot (20, 10) lies at 110, 60 on the stage. Twice the width reaches 40 to either side,
    // from 70 to 150. Mirrored, the local left edge is at 110 + 20 * 2 = 150, and one stage unit
    // beyond it is half a local unit, at -0.5.
    EXPECT_EQ(quad->boundsIn(stage.get()), (Rect{70, 50, 80, 20}));
    EXPECT_EQ(quad->localToGlobal({0, 0}), (Point{150, 50}));
    EXPECT_EQ(addQuad(*stage, {150, 50, 1, 1})->boundsIn(quad.get()), (Rect{-0.5, 0, 0.5, 1}));

    // Setting a width changes the amount of the scale but keeps the mirroring, so the scale
    // becomes -31 / 40. After a quarter turn that width is seen as the height.
    quad->setWidth(31);
    EXPECT_EQ(quad->width(), 31);
    EXPECT_LT(quad->scaleX(), 0);
    quad->setRotation(std::numbers::pi / 2);
    EXPECT_EQ(quad->height(), 31);
    EXPECT_NEAR(quad->localToGlobal({20, 0}).x, 120, 1e-9) << "clockwise";
}

TEST_F(DisplayList, ASubtreeHearsOnceThatItLeavesWhileStillAttached) {
    const auto view = make<SingleUse>();
    const auto inner = view->addChild(make<SingleUse>());
    // Held weakly, so that the test itself does not keep the leaf alive and can see when it is
    // destroyed.
    std::weak_ptr<Quad> leaf = addQuad(*inner, {0, 0, 1, 1});
    std::vector<std::string> heard;
    observer.listen(*view, ADDED_TO_STAGE, [&] { heard.push_back("view came"); });
    observer.listen(*leaf.lock(), ADDED_TO_STAGE, [&] { heard.push_back("leaf came"); });
    observer.listen(*view, REMOVED_FROM_STAGE, [&] {
        heard.push_back("view left");
        // Removes the view again while it is being removed; this must not tell of the removal a
        // second time.
        view->removeFromParent(false);
    });
    observer.listen(*leaf.lock(), REMOVED_FROM_STAGE,
                    [&] { heard.push_back(leaf.lock()->stage() ? "leaf left" : "leaf was detached early"); });

    box->addChild(view);
    // Adding a child to the parent it already has brings no second event.
    box->addChild(view);
    view->removeFromParent();
    EXPECT_THAT(heard, ElementsAre("view came", "leaf came", "view left", "leaf left"));
    EXPECT_EQ(box->numChildren(), 0);
    // Destruction waits for the next loop step, so handlers that are still running keep valid
    // objects.
    EXPECT_FALSE(leaf.expired());
    loop.step();
    EXPECT_TRUE(leaf.expired());
}

TEST_F(DisplayList, AFailingOrMovingHandlerLeavesTheTreeWhole) {
    const auto failing = addQuad(*box, {});
    const auto moving = addQuad(*box, {});
    int errors = 0;
    observer.listen(loop, UNCAUGHT_ERROR, [&] { ++errors; });
    observer.listen(*failing, REMOVED_FROM_STAGE, [] { throw std::runtime_error("broken view"); });
    // Moves the quad to another parent while its old one is leaving. The stage has to keep it at
    // the end, as the removal of the box must not undo the move.
    observer.listen(*moving, REMOVED_FROM_STAGE, [&] { stage->addChild(moving); });
    int frames = 0;
    for (const auto& quad : {failing, moving}) observer.listen(*quad, ENTER_FRAME, [&] { ++frames; });

    box->removeFromParent();
    // The exception has not stopped the removal: it reaches the loop's listener as one error. Of
    // the two quads just the moved one hears the frame, because the other is off the stage.
    loop.step();
    EXPECT_EQ(errors, 1);
    EXPECT_THAT(stage->children(), ElementsAre(moving));
    EXPECT_EQ(frames, 1);
    EXPECT_THROW(box->addChild(box), std::invalid_argument);
}

TEST_F(DisplayList, HiddenUntouchableClippedAndFlattenedObjectsBlockNothing) {
    const auto below = addQuad(*stage, {0, 0, 50, 50});
    // The fixture added the box first, so it is added again to bring it in front of below.
    stage->addChild(box);
    const auto above = addQuad(*box, {0, 0, 50, 50});
    above->setAlpha(0);
    // A fully transparent object can still be touched, unlike one that is hidden.
    EXPECT_EQ(stage->hitTest({5, 5}), above.get());

    const std::function<void(bool)> ways[] = {
        [&](bool on) { above->setVisible(!on); },
        [&](bool on) { box->setTouchable(!on); },
        [&](bool on) { above->setScale(on ? 0 : 1); },
        [&](bool on) {
            box->setClipRect(on ? std::optional(Rect{10, 10, 5, 5}) : std::nullopt);
        },
    };
    // Each way is undone before the next, so that one obstacle at a time is tested. The clip area
    // starts at 10, 10 and so leaves out the point 5, 5.
    for (const auto& letThrough : ways) {
        letThrough(true);
        EXPECT_EQ(stage->hitTest({5, 5}), below.get());
        letThrough(false);
    }
    EXPECT_EQ(stage->hitTest({500, 5}), stage.get());
}

TEST_F(DisplayList, ATouchStaysWithItsTargetAndThenWithTheNearestAncestor) {
    const auto quad = addQuad(*box, {0, 0, 50, 50});
    std::vector<TouchPhase> ofQuad, ofBox;
    recordTouches(*quad, ofQuad);
    recordTouches(*box, ofBox);
    // A move without a touch begun is not reported, nor is the later one that stays at 5, 5.
    stage->touchMoved({1, 1});
    stage->touchBegan({5, 5});
    stage->touchMoved({5, 5});
    stage->touchMoved({300, 300});
    // With its target gone, the touch passes to the box, the nearest ancestor still on the stage.
    // Until then the box heard the same phases as the quad's ancestor.
    quad->removeFromParent();
    stage->touchEnded({300, 300});
    EXPECT_THAT(ofQuad, ElementsAre(Began, Moved));
    EXPECT_THAT(ofBox, ElementsAre(Began, Moved, Ended));
}

TEST_F(DisplayList, AScrollerTakesTheTouchFromItsRow) {
    std::vector<TouchPhase> ofRow, ofBox;
    recordTouches(*addQuad(*box, {0, 0, 50, 50}), ofRow);
    recordTouches(*box, ofBox);
    stage->touchBegan({5, 5});
    // The row is told that it has lost the touch. The box, which takes it over, hears no
    // cancellation, and the end goes to it alone.
    stage->captureTouch(*box);
    stage->touchEnded({5, 5});
    EXPECT_THAT(ofRow, ElementsAre(Began, Cancelled));
    EXPECT_THAT(ofBox, ElementsAre(Began, Ended));
}

TEST_F(DisplayList, AClipReportsSkippedFramesAndObeysItsListeners) {
    const auto clip = box->addChild(make<MovieClip>(std::vector(4, Texture::fromColor(1, 1, 0)), 180));
    std::vector<int> frames;
    int loops = 0;
    observer.listen(*clip, MovieClip::FRAME, [&](int frame) { frames.push_back(frame); });
    observer.listen(*clip, MovieClip::COMPLETE,
                    [&] { ++loops == 1 ? clip->setCurrentFrame(2) : clip->removeFromParent(); });
    loop.advance(200);
    // The first pass reports 1, 2, 3. Its completion jumps to frame 2, which is reported too, and
    // 3 follows. The second completion takes the clip off the stage, and the rest of the 200 ms
    // brings nothing more.
    EXPECT_THAT(frames, ElementsAre(1, 2, 3, 2, 3));
    EXPECT_EQ(loops, 2);
}

TEST_F(DisplayList, ATweenEasesFromWhereItsDelayFindsTheTarget) {
    int completions = 0;
    Tween::to(*box, 1).x(200).delay(0.5).onComplete(observer.owned([&] { ++completions; }));
    Tween::to(*addQuad(*box, {}), 1).curve({20, -30}, {20, 30}).ease(Ease::Linear);
    // Set during the delay, so the tween starts from 100 and not from the 0 it was created at.
    box->setX(100);
    loop.advance(500);
    // Halfway along the quadratic curve from 0, 0 the control point counts half and the end a
    // quarter: x = 10 + 5 = 15 and y = -15 + 7.5 = -7.5.
    EXPECT_NEAR(box->childAt(0)->x(), 15, 1e-6);
    EXPECT_NEAR(box->childAt(0)->y(), -7.5, 1e-6);
    loop.advance(500);
    // Half of its second has passed since the delay. The default easing has covered 0.75 by then:
    // 100 + 0.75 * 100 = 175.
    EXPECT_NEAR(box->x(), 175, 1e-6);
    loop.advance(500);
    EXPECT_EQ(box->x(), 200);
    loop.advance(500);
    EXPECT_EQ(completions, 1);
}

TEST_F(DisplayList, TheLaterTweenWinsAPropertyAndADurationMayChangeInFlight) {
    Tween slow = Tween::to(*box, 2).position(100, 100).ease(Ease::Linear);
    Tween::to(*box, 0.5).x(-10);
    loop.advance(1000);
    // The half already covered is kept and the rest runs at the new pace: 250 ms of 1 s add a
    // quarter, so y goes from 50 to 75. The slow tween does not take x back, though the later one
    // has long ended.
    slow.setDuration(1);
    loop.advance(250);
    EXPECT_EQ(box->x(), -10);
    EXPECT_NEAR(box->y(), 75, 1e-6);
}

TEST_F(DisplayList, ACancelledOrOrphanedTweenNeverCompletes) {
    const Callback<> fail = observer.owned([] { ADD_FAILURE(); });
    // A tween of no duration does not act at once, so it can still be cancelled before it moves
    // anything.
    Tween::to(*box, 0).x(1).onComplete(fail).cancel();
    Tween::to(*box, 0).delay(0.1).x(1).onComplete(fail);
    Tween::cancelAll(*box);
    Tween::to(*addQuad(*box, {}), 0.1).x(1).onComplete(fail);
    // The box held the last reference to the quad, so its tween loses its target and must end
    // without completing.
    box->removeChildren();
    loop.advance(500);
    EXPECT_EQ(box->x(), 0);
}

TEST(Ease, EveryEasingStartsAndEndsInPlaceAndBendsItsOwnWay) {
    struct Case {
        Ease ease;
        double atQuarter, atHalf, atThreeQuarters;
    };
    // The back easings dip or overshoot by about a tenth of the way.
    const Case cases[] = {
        {Ease::Linear, 0.25, 0.5, 0.75},
        {Ease::QuadOut, 0.4375, 0.75, 0.9375},
        {Ease::InOut, 0.125, 0.5, 0.875},
        {Ease::SineIn, 0.0761205, 0.2928932, 0.6173166},
        {Ease::BackIn, -0.0641366, -0.0876975, 0.1825903},
        {Ease::BackOut, 0.8174097, 1.0876975, 1.0641366},
    };
    for (const Case& tried : cases) {
        const int name = static_cast<int>(tried.ease);
        // Started values, ended values and three points between tell the curves apart; QuadOut at
        // a quarter, for instance, is 1 - 0.75 * 0.75 = 0.4375.
        EXPECT_NEAR(eased(tried.ease, 0), 0, 1e-12) << name;
        EXPECT_NEAR(eased(tried.ease, 1), 1, 1e-12) << name;
        EXPECT_NEAR(eased(tried.ease, 0.25), tried.atQuarter, 1e-6) << name;
        EXPECT_NEAR(eased(tried.ease, 0.5), tried.atHalf, 1e-6) << name;
        EXPECT_NEAR(eased(tried.ease, 0.75), tried.atThreeQuarters, 1e-6) << name;
    }
}

}  // namespace
}  // namespace platform
