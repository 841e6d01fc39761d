/*
 * Checks how the skill view shows a cast: effects on the struck targets, beams, projectiles and
 * effects that cross the field, along with their sounds. A test fills in the shared `skill`, calls
 * `cast`, and follows the two callbacks, one for the moment the targets are struck and one for the
 * end of the cast. Their order and timing matter most, because a cast has to finish even when it
 * has nothing to show or its files are not loaded yet.
 */
#include "velmor/game/combat/skill/SkillView.h"

#include "core/Manager.h"
#include "core/animation/AnimationManager.h"
#include "core/resource/GetResourcePath.h"
#include "core/sound/SoundEvent.h"
#include "support/BattlefieldTest.h"
#include "velmor/game/EffectClip.h"
#include "velmor/library/CombatLibrary.h"
#include "velmor/module/skill/Skill.h"

namespace velmor {
namespace {

class SkillViewTest : public BattlefieldTest {
protected:
    SkillViewTest() {
        startFight({2, 5, 10, 11, 12});
        view = std::dynamic_pointer_cast<game::SkillView>(wave->skllView);
        // Both callbacks append to one string, so comparing it with "struck over" checks their
        // order and that each came just once.
        view->addNextFunction(owner.owned([this] { calls += "struck "; }));
        view->addStruckFinishFunction(owner.owned([this] { calls += "over"; }));
    }

    void cast(int actor, std::initializer_list<int> seats) {
        model::CombatCards targets;
        for (const int seat : seats) targets.push_back(field->cardViewList()->at(seat));
        // Cleared before the cast, because a cast with nothing to show calls back before
        // `castSkll` returns.
        calls.clear();
        view->castSkll({field->cardViewList()->at(actor)}, targets, skill);
    }
    double runToEnd() {
        // Returns the loop time in milliseconds from now until the cast is over.
        return runUntil([this] { return calls.ends_with("over"); });
    }
    void useMiddleEffect(const std::string& kind, const std::string& atlas) {
        loadEffects();
        skill->MagicType = kind;
        skill->MiddleEffect = atlas;
    }

    Ref<game::SkillView> view;
    Ref<model::SkillObj> skill = make<model::SkillObj>();
    std::string calls;
};

TEST_F(SkillViewTest, WithNothingToShowTheCastEndsAtOnce) {
    cast(2, {10});
    EXPECT_EQ(calls, "struck over");

    useMiddleEffect("skill_type_fire", "Skill_orb");
    skill->StruckEffect = "Skill_hit";
    // Effects are set and loaded this time, but without targets there is nowhere to show them.
    cast(2, {});
    EXPECT_EQ(calls, "struck over");
}

TEST_F(SkillViewTest, StruckClipsAreMirroredBySideAndShareOneLoopCounter) {
    loadEffects();
    skill->StruckEffect = "Skill_hit";  // six frames
    skill->StruckEffectFPS = 10;
    skill->StruckEffectOffset = "10|5";
    skill->StruckNeedFlip = "1";
    skill->StruckEffectTimes = 2;
    cast(2, {5, 10, 11});
    EXPECT_EQ(calls, "struck ");
    const auto clips = clipsOn(*view);
    // The offset of 10 across is mirrored with the clip: 284 - 10 = 274 on the near side and 727 +
    // 10 = 737 on the far side. The 5 down is the same for both.
    EXPECT_EQ(clips[0]->position(), (Point{274, 325}));
    EXPECT_EQ(clips[1]->position(), (Point{737, 160}));
    EXPECT_EQ(clips[0]->scaleX(), -clips[1]->scaleX());
    // One pass takes six frames at 10 a second, or 600 ms. The three clips count down the same two
    // repeats together, so one pass each is enough; the single clip further down needs two, or
    // 1200 ms.
    EXPECT_NEAR(runToEnd(), 600, 20);
    EXPECT_EQ(view->numChildren(), 0);

    cast(2, {10});
    EXPECT_NEAR(runToEnd(), 1200, 20);
    EXPECT_EQ(calls, "struck over");
}

TEST_F(SkillViewTest, BeamsLinkTheTargetsAndOutlastTheCast) {
    useMiddleEffect("skill_type_continuit", "Skill_bolt");
    cast(2, {11, 12});
    EXPECT_EQ(calls, "struck over");
    loop.advance(80);
    const auto beams = clipsOn(*view);
    ASSERT_EQ(beams.size(), 2u);
    // The first beam runs from the actor at x 409 to seat 11 at 727, hence 318. The second goes on
    // from there down to seat 12.
    EXPECT_EQ(beams[0]->width(), 318);
    EXPECT_NEAR(beams[1]->bounds().bottom(), on(12).y(), 0.001);
    loop.advance(40);
    EXPECT_EQ(view->numChildren(), 0);
}

TEST_F(SkillViewTest, ProjectilesSpareNearTargetsAndFollowTheSpeed) {
    useMiddleEffect("skill_type_fire", "Skill_orb");
    skill->MiddleEffectScale = 1.5;
    skill->MiddleEffectTime = 800;
    // Seat 5 is on the actor's own side, so nothing flies and the cast ends at once. In the next
    // cast only seat 11 gets a projectile.
    cast(2, {5});
    EXPECT_EQ(calls, "struck over");

    cast(2, {5, 11});
    ASSERT_EQ(view->numChildren(), 1);
    EXPECT_EQ(view->childAt(0)->bounds().x, on(2).x());
    loop.advance(400);
    // The rest of the way at three times the written pace, not six.
    Manager::animation().setSpeed(2);
    Manager::animation().setSpeed(3);
    // Half of the 800 ms flight is left, and 400 / 3 is about 133.
    EXPECT_NEAR(runToEnd(), 133, 20);
}

TEST_F(SkillViewTest, AStraightEffectCrossesTheOtherSide) {
    useMiddleEffect("skill_type_ordinate", "Skill_gale");
    // The end point depends on the actor alone: the effect keeps the actor's row and leaves the
    // field on the far side, although the target stands on seat 5 both times.
    for (const auto& [actor, end] : {std::pair{2, Point{1136, 320}}, {10, {-170, 155}}}) {
        cast(actor, {5});
        // Holding the clip lets its last position be read after the view has dropped it.
        const auto clip = view->childAt(0);
        runToEnd();
        EXPECT_EQ(clip->position(), end);
    }
}

TEST_F(SkillViewTest, WhatIsNotLoadedIsFetchedAndHoldsNothingUp) {
    std::vector<std::string> sounds;
    owner.listen(*stage, SoundEvent::PlaySfx, [&](const SfxRequest& asked) {
        if (asked.sfx) sounds.push_back(asked.name);
    });
    skill = Notifier::proxy<model::Skill>().getSkillById(1);
    cast(2, {10});
    // The first cast finds no atlas and shows nothing, yet keeps its full length. It also starts
    // the load, so the second cast has its clip.
    EXPECT_EQ(view->numChildren(), 0);
    EXPECT_NEAR(runToEnd(), 600, 20);

    cast(2, {10});
    EXPECT_EQ(view->numChildren(), 1);
    runToEnd();
    load({"assets/sound/skill_hit.mp3"});
    EXPECT_EQ(sounds, std::vector{skill->StruckSound});
}

TEST_F(SkillViewTest, AMissingSoundPlaysAtEachLoadThatEndsUntilALoadOfSoundsHasEnded) {
    std::vector<std::string> sounds;
    owner.listen(*stage, SoundEvent::PlaySfx, [&](const SfxRequest& asked) { sounds.push_back(asked.name); });
    const std::string file = "assets/sound/skill_hit.mp3";
    // Leaves a load waiting in the queue. When `load` runs, this one and that of `walk.mp3` both
    // end, and the single call of `playSound` is heard twice.
    Manager::combatLibrary().addEnqueue("skillList", GetResourcePath::getFileList({file}));
    view->playSound("skill_hit", file);
    EXPECT_TRUE(sounds.empty());
    load({"assets/sound/interface/walk.mp3"});
    EXPECT_EQ(sounds, (std::vector<std::string>{"skill_hit", "skill_hit"}));
}

}  // namespace
}  // namespace velmor
