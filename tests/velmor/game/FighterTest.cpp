/*
 * Checks a single fighter's card and its actions: size and art, moves to a target and back,
 * gestures, reactions, walking, death and revival. Most tests stop the shared animation clock and
 * tick one action by hand through `run`, which records a value after each tick and the tick at
 * which the action hands over to the next step. Tests about overlapping actions or fades let the
 * loop drive them instead. Nearly all of them come down to one rule: whatever was played or cut
 * short, the fighter must end at rest.
 */
#include <gmock/gmock.h>

#include <numbers>

#include "core/Manager.h"
#include "core/animation/AnimationManager.h"
#include "support/BattlefieldTest.h"
#include "velmor/events/ViewEvent.h"
#include "velmor/game/card/Card.h"
#include "velmor/game/combat/action/BaseAction.h"
#include "velmor/library/CombatLibrary.h"
#include "velmor/module/skill/SkillObj.h"

namespace velmor {
namespace {

using testing::ElementsAre;

constexpr int kBoss = 31007;
constexpr int kGiant = 31008;

// `Action` picks the move and `Type` decides whether the skill can be announced; all other fields
// keep their defaults, so no effects are involved.
Ref<model::SkillObj> skillWithMove(int move, int type = 0) {
    auto skill = make<model::SkillObj>();
    skill->Action = move;
    skill->Type = type;
    return skill;
}

/// The tests tick the actions themselves.
class FighterTest : public BattlefieldTest {
protected:
    struct Course {
        // Counted from 1; 0 means that the action has not handed over.
        int handOverTick = 0;
        std::vector<int> samples;  ///< One after each tick.
    };

    FighterTest() {
        startFight({1, 2, 10});
        // Without this the loop could tick the same actions as `run`, and the courses would no
        // longer be exact.
        Manager::animation().stop();
    }

    Course run(model::ICombatAction& started, const std::function<double()>& sample) {
        // The shared pointer keeps the action alive after the fighter has let go of it, so that
        // `isRemove` can still be asked.
        const auto action = dynamic_cast<game::BaseAction&>(started).shared_from_this();
        Course course;
        // The callback comes during `update`, before that tick's sample is stored, hence the 1
        // added to the size.
        action->addNextFunction(owner.owned([&] { course.handOverTick = std::ssize(course.samples) + 1; }));
        // The limit ends the loop for an action that is waiting and would not finish by itself.
        while (!action->isRemove() && course.samples.size() < 100) {
            action->update();
            course.samples.push_back(std::lround(sample()));
        }
        return course;
    }
    std::function<double()> degreesOf(int seat) {
        return [this, seat] { return on(seat).card().rotation() * 180 / std::numbers::pi; };
    }
    std::function<double()> widthOf(int seat) {
        return [this, seat] { return on(seat).card().width(); };
    }
    std::function<double()> xOf(int seat) {
        return [this, seat] { return on(seat).x(); };
    }
};

// A boss has a wider card than a giant, while the giant stands out by its total height. The art on
// seat 1 has a negative scale, which alone would shift it, so its bounds are compared with those
// of the unmirrored art on seat 10.
TEST_F(FighterTest, SizeFollowsRankAndOwnArtIsMirroredInPlace) {
    const game::CombatCard boss(makeFighter(11, kBoss), {});
    const game::CombatCard giant(makeFighter(11, kGiant), {});
    EXPECT_EQ(boss.card().cardWidth(), 120);
    EXPECT_EQ(boss.cardWidth(), 162);
    EXPECT_EQ(giant.card().cardWidth(), 100);
    EXPECT_EQ(giant.cardHeight(), 560);
    EXPECT_LT(on(1).card().avatar()->scaleX(), 0);
    EXPECT_EQ(on(1).card().avatar()->bounds(), on(10).card().avatar()->bounds());
}

TEST_F(FighterTest, MissingArtIsLoadedAndATapAsksForTheDetail) {
    const auto record = makeFighter(3);
    // With the library emptied, the new fighter has to start without art and take it over once it
    // is loaded.
    Manager::combatLibrary().purge();
    const auto fighter = stage->addChild(make<game::CombatCard>(record, Point{600, 500}));
    EXPECT_FALSE(fighter->card().avatar());
    runUntil([&] { return fighter->card().avatar() != nullptr; });
    EXPECT_EQ(fighter->cardWidth(), 100);

    const int& asked = count(*stage, VIEW_CARD_DETAIL);
    tap(*fighter);
    // The second tap falls on a card that no longer takes touches, so only the first is counted.
    fighter->card().setTouch(false);
    tap(*fighter);
    EXPECT_EQ(asked, 1);
}

TEST_F(FighterTest, AFlipMirrorsOnlyTheArtDrawnAfterIt) {
    const auto record = makeFighter(3);
    const auto drawn = stage->addChild(make<game::Card>(record, Size{135, 150}, Size{100, 130}));
    // Here the art is already in place, so the call leaves it as it is. For `waiting` the call
    // comes first and takes effect when the art is drawn. Both must cover the same area.
    drawn->filp();
    Manager::combatLibrary().purge();
    const auto waiting = stage->addChild(make<game::Card>(record, Size{135, 150}, Size{100, 130}));
    waiting->filp();
    runUntil([&] { return waiting->avatar() != nullptr; });
    EXPECT_GT(drawn->avatar()->scaleX(), 0);
    EXPECT_LT(waiting->avatar()->scaleX(), 0);
    EXPECT_EQ(waiting->avatar()->bounds(), drawn->avatar()->bounds());
}

TEST_F(FighterTest, MovesReachTheirGoalAndTheWalkBackTheSeat) {
    const Course approach = run(on(1).playSkillAction(skillWithMove(1), &on(10), false), xOf(1));
    // From 409 the fighter goes 30 per tick up to 589, then only the 18 that are left to 607. One
    // more tick at the goal hands over, the eighth.
    EXPECT_THAT(approach.samples, ElementsAre(439, 469, 499, 529, 559, 589, 607, 607));
    EXPECT_EQ(approach.handOverTick, 8);
    run(on(1).playBackAction(), xOf(1));
    EXPECT_TRUE(isAtRest(on(1)));

    run(on(10).playSkillAction(skillWithMove(1), &on(2), false), xOf(10));
    // The place beside the target is one card width of 135 and a gap of 20 away from it, on the
    // attacker's own side.
    EXPECT_EQ(on(10).position(), (Point{409 + 135 + 20, 320}));
    run(on(10).playSkillAction(skillWithMove(2), &on(2), false), xOf(10));
    EXPECT_EQ(on(10).position(), (Point{568, 320}));

    // Move 3, and move 1 without a target, end after one tick with the fighter still on its seat.
    EXPECT_THAT(run(on(1).playSkillAction(skillWithMove(3), &on(10), false), xOf(1)).samples, ElementsAre(409));
    EXPECT_THAT(run(on(1).playSkillAction(skillWithMove(1), nullptr, false), xOf(1)).samples, ElementsAre(409));
}

TEST_F(FighterTest, OnlyAFatalAnnouncedSkillWaitsForItsCallback) {
    Callback<> release;
    // `release` stays empty as long as no event brings a callback, which is how the test sees that
    // the first two skills did not ask to wait.
    owner.listen(*stage, game::PLAY_SKILL_ACTION, [&](const game::SkillMove& move) { release = move.callback; });
    EXPECT_EQ(run(on(1).playSkillAction(skillWithMove(0, 1), &on(10), false), xOf(1)).handOverTick, 1);
    EXPECT_EQ(run(on(1).playSkillAction(skillWithMove(0, 0), &on(10), true), xOf(1)).handOverTick, 1);
    EXPECT_FALSE(release);

    model::ICombatAction& held = on(1).playSkillAction(skillWithMove(0, 1), &on(10), true);
    // The action uses up all the ticks `run` allows without handing over. Once released, the same
    // action does so on its next tick.
    EXPECT_EQ(run(held, xOf(1)).handOverTick, 0);
    release();
    EXPECT_EQ(run(held, xOf(1)).handOverTick, 1);
}

TEST_F(FighterTest, GesturesAndReactionsKeepTheirCourse) {
    const auto expectCourse = [&](model::ICombatAction& action, const auto& sample, Course expected) {
        const Course course = run(action, sample);
        EXPECT_EQ(course.samples, expected.samples);
        EXPECT_EQ(course.handOverTick, expected.handOverTick);
        EXPECT_TRUE(isAtRest(on(1)) && isAtRest(on(10)));
    };
    const auto percent = [&] { return on(1).card().scaleX() * 100; };
    // The expected values are the number of the hand-over tick and the samples. Attack 0 hands
    // over on its last tick, while attack 2 does so on tick 4 of 12, so the next step starts while
    // the card is still swinging.
    expectCourse(on(1).playAttackAction(0), degreesOf(1), {9, {0, 40, 80, 120, 160, 200, 240, 280, 0}});
    expectCourse(on(1).playAttackAction(2), degreesOf(1), {4, {0, -10, -20, -30, -40, -30, -20, -10, 0, 10, 20, 0}});
    expectCourse(on(1).playAttackAction(5), percent, {6, {110, 120, 130, 120, 110, 100}});
    // From 135 the width shrinks by 10 a tick to 95, where it hands over, and grows by 12 to 131.
    // The last step is cut to 4 so that it ends at 135.
    expectCourse(on(1).playAttackAction(4), widthOf(1), {4, {125, 115, 105, 95, 107, 119, 131, 135}});

    expectCourse(on(10).playStruckAction(0), widthOf(10), {1, {135}});
    // Steps of 4 degrees, held at 25 on the way out and at 0 on the way back, where 1 minus 4
    // would overshoot. Seat 1 leans the opposite way.
    expectCourse(on(10).playStruckAction(6), degreesOf(10),
                 {15, {0, 4, 8, 12, 16, 20, 24, 25, 21, 17, 13, 9, 5, 1, 0}});
    expectCourse(on(1).playStruckAction(6), degreesOf(1),
                 {15, {0, -4, -8, -12, -16, -20, -24, -25, -21, -17, -13, -9, -5, -1, 0}});
    expectCourse(on(10).playStruckAction(8), widthOf(10), {6, {125, 115, 105, 115, 125, 135}});
}

TEST_F(FighterTest, OverlappingActionsLeaveTheFaceAtRest) {
    // The constructor stopped the clock, but overlapping actions have to run side by side, so the
    // loop drives them here.
    Manager::animation().start();
    for (const int gesture : {2, 4}) {
        for (const int first : {6, 7}) {
            for (const int second : {0, 6, 7}) {
                on(1).playAttackAction(gesture);
                loop.advance(130);
                on(1).playStruckAction(first);
                loop.advance(70);
                on(1).playStruckAction(second);
                loop.advance(600);
                EXPECT_TRUE(isAtRest(on(1))) << "A" << gesture << " T" << first << " T" << second;
            }
        }
    }
    on(1).playStruckAction(6);
    loop.advance(130);
    // No time passes after this call: starting a skill must itself put the tilted face straight.
    on(1).playSkillAction(skillWithMove(0), nullptr, false);
    EXPECT_TRUE(isAtRest(on(1)));
}

TEST_F(FighterTest, OnlyItsOwnMoveOrAttackCutsAReactionShort) {
    const struct {
        const char* name;
        std::function<void()> next;
        bool cutsShort;
    } cases[] = {
        {"a second blow", [&] { on(1).playStruckAction(6); }, false},
        {"a walk", [&] { on(1).playStartWalkAction(); }, false},
        {"an attack", [&] { on(1).playAttackAction(3); }, true},
        {"a move", [&] { on(1).playSkillAction(skillWithMove(0), &on(10), false); }, true},
    };
    for (const auto& next : cases) {
        const auto reaction = dynamic_cast<game::BaseAction&>(on(1).playStruckAction(6)).shared_from_this();
        // Three ticks leave the card tilted by 8 degrees, so a rotation of 0 afterwards can only
        // come from the cut.
        for (int tick = 0; tick < 3; ++tick) reaction->update();
        next.next();
        EXPECT_EQ(reaction->isRemove(), next.cutsShort) << next.name;
        EXPECT_EQ(on(1).card().rotation() == 0, next.cutsShort) << next.name;
        while (!reaction->isRemove()) reaction->update();
        // Ends the walk of the second case, which would otherwise run on into the next one.
        on(1).playStopWalkAction();
    }
}

TEST_F(FighterTest, AWalkStartedAgainTakesThePlaceOfTheOneBefore) {
    on(1).playStartWalkAction();
    loop.advance(300);
    on(1).playStartWalkAction();
    loop.advance(300);
    // Two starts are met by a single stop, so a first walk that was still running would keep the
    // fighter from coming to rest.
    on(1).playStopWalkAction();
    loop.advance(1000);
    EXPECT_TRUE(isAtRest(on(1)));
}

TEST_F(FighterTest, RevivalUndoesEvenARepeatedDeath) {
    on(10).playDieAction();
    // The second death must not add another tombstone or outlast the revival.
    on(10).playDieAction();
    loop.advance(520);
    EXPECT_EQ(on(10).card().alpha(), 0);
    EXPECT_THAT(shownTextures(on(10).top()), ElementsAre("tombstone"));

    on(10).playResurrectionAction();
    loop.advance(520);
    EXPECT_EQ(on(10).card().alpha(), 1);
    EXPECT_EQ(on(10).top().numChildren(), 0);
}

}  // namespace
}  // namespace velmor
