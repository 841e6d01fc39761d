/*
 * Checks how a fight runs and ends, without any fighters. EmptyField stands in for the battlefield
 * and its cards, and Outcomes writes down the events that leave the fight, so that a test compares
 * one string. A fight is opened with INIT_COMBAT; then a wave is either played directly through
 * playWave or delivered as a server reply with ENTER_COMBAT. Time moves when a test advances the
 * loop, which makes the moment of an outcome part of the check.
 */
#include "velmor/module/combat/Combat.h"

#include <gmock/gmock.h>

#include "support/PlayerTest.h"
#include "velmor/events/EnterType.h"
#include "velmor/events/SoundCommandEvent.h"
#include "velmor/module/combat/MapObj.h"
#include "velmor/module/item/ItemObj.h"
#include "velmor/module/role/RoleObj.h"
#include "velmor/module/worldBoss/WorldBoss.h"

namespace velmor {
namespace {

using testing::ElementsAre;

// Having a value means that the fight can ask the server for another wave. One case below leaves
// it out.
const std::optional<NextWaveRequest> kFurtherWaves = NextWaveRequest{.protocol = "pk.barrier"};

/// A battlefield without fighters, on which only entries without an actor can be played.
struct EmptyField : model::ICombatManager, model::ICardViewList, model::ICombatSkill {
    void initCombat(Ref<model::MapObj>, const model::SeatMap&, model::EntryMode) override {}
    void leaveCombat(int) override {}
    void nextCombat(const model::SeatMap&) override {}
    void removeAllCard() override {}
    // Null stands for an empty seat, in keeping with the empty list that fighters gives.
    Ref<model::ICombatCard> fighterOn(int) const override { return nullptr; }
    model::CombatCards fighters() const override { return {}; }
    void addNextFunction(Callback<>) override {}
    void castSkll(const model::CombatCards&, const model::CombatCards&, const Ref<model::SkillObj>&) override {}
    void addStruckFinishFunction(Callback<>) override {}
};

/// Notes which way a wave's end takes.
struct Outcomes : Mediator {
    // Every noted event adds its word and a blank, so comparing the string checks order and number
    // at once, and an unwanted repeat shows up.
    Outcomes() : Mediator("Outcomes") {
        addEvent(NEXT_COMBAT, [this] { taken += "next "; });
        addEvent(COMBAT_ADJUST_TEAM, [this] { taken += "pause "; });
        addEvent(ENTER, [this](const EnterRequest& request) { taken += request.type + " "; });
        addEvent(STOP_MUSIC, [this](const std::string& name) { taken += "stop:" + name + " "; });
        addEvent(PLAY_MUSIC, [this](const MusicRequest& music) { taken += "play:" + music.name + " "; });
    }
    std::string taken;
};

class CombatTest : public PlayerTest {
protected:
    // The members below are already initialised when this body runs, so the role is logged in and
    // outcomes exists.
    CombatTest() { facade.registerMediator(outcomes); }

    void playWave(const Value& record, int group, int winTeam) {
        // The record and its wave number have to be stored before the flow is set up on the field,
        // and START_COMBAT then plays what was stored. The one field object serves for both parts
        // of the request.
        combat.initCombat(record, group, winTeam, 0, 0);
        combat.initCombatFlow(field);
        facade.send(START_COMBAT, {field, field});
    }

    model::RoleObj& player = logIn({{"Gold", 10}});
    model::Combat& combat = facade.proxy<model::Combat>();
    Ref<EmptyField> field = make<EmptyField>();
    Ref<Outcomes> outcomes = make<Outcomes>();
};

TEST_F(CombatTest, TheRoundsArePlayedInOrderAndEmptyOnesPassedOver) {
    facade.send(INIT_COMBAT, {.group = 2, .nextAskCombatData = kFurtherWaves});
    std::vector<int> rounds;
    // Watched before the wave starts, so that no change of round is missed.
    outcomes->watch(combat.mapObj()->record_index, [&](int round) { rounds.push_back(round); });
    const Value entry = Value::map();
    // Three rounds with two, no and one entries. The index goes from 0 straight to 2, passing over
    // the empty round 1, and back to 0 at the end.
    playWave(Value::list({Value::list({entry, entry}), Value::list(), Value::list({entry})}), 1, kOwnTeam);

    // 550 ms is too early for the end and 750 ms is enough, which shows that the entries take
    // time.
    loop.advance(550);
    EXPECT_EQ(outcomes->taken, "");
    loop.advance(200);
    EXPECT_EQ(outcomes->taken, "pause ");
    EXPECT_THAT(rounds, ElementsAre(2, 0));
}

TEST_F(CombatTest, AWaveEndsInTheResultTheNextWaveOrAPause) {
    // With three waves in the fight, a win in wave 1 pauses, or goes on if the player chose so or
    // it is a replay. A defeat and a win in wave 3 both lead to the result.
    const struct {
        int group, winTeam;
        bool goesOn, isReplay;
        const char* outcome;
        bool canAskForMore = true;
    } cases[] = {
        {1, kOwnTeam, false, false, "pause "},
        {1, kOwnTeam, true, false, "next "},
        {1, kOwnTeam, false, true, "next "},
        {1, kEnemyTeam, true, false, "COMBAT_RESULT "},
        {3, kOwnTeam, true, false, "COMBAT_RESULT "},
        // A reply without its wave number, in a fight that has no way to ask for another wave.
        {0, kOwnTeam, true, false, "COMBAT_RESULT ", false},
    };
    for (const auto& wave : cases) {
        player.combatAdjust = wave.goesOn;
        facade.send(INIT_COMBAT, {.group = 3,
                                  .nextAskCombatData = wave.canAskForMore ? kFurtherWaves : std::nullopt,
                                  .isPlayCombatRec = wave.isReplay});
        // An empty record has no rounds to play, so the wave's end is reached without any entry.
        playWave({}, wave.group, wave.winTeam);
        loop.advance(1100);
        // Empties the notes as it reads them, so the next case starts afresh.
        EXPECT_EQ(std::exchange(outcomes->taken, {}), wave.outcome);
    }
}

TEST_F(CombatTest, AFirstReplyOpensTheFightWhateverItsWaveAndKeepsOnlyKnownDrops) {
    constexpr int kKnownCard = 30001;
    constexpr int kUnknown = 999'999;
    // Has to be set up before the reply is sent. The reference then shows what has been recorded.
    const std::vector<DropsMap>& drops = record(COMBAT_REWARD_DATA);
    facade.send(INIT_COMBAT, {.group = 3, .nextAskCombatData = kFurtherWaves});
    // Drops come in two forms, a bare id and a map with an Id. An unknown id is put into both.
    const Value reward = Value::map({{"card", Value::map({{"lost", kUnknown}, {"kept", kKnownCard}})},
                                     {"item", Value::map({{"gone", Value::map({{"Id", kUnknown}})}})}});
    // No wave has been played yet, so this reply opens the fight although it is numbered 2.
    facade.send(ENTER_COMBAT, Value::map({{"group", 2}, {"winTeam", kOwnTeam}, {"reward", reward}}));

    // What opening the combat screen does, beside the screen itself.
    EXPECT_EQ(outcomes->taken, "stop:hallMusic play:combatMusic ");
    EXPECT_TRUE(player.IsCombating);
    ASSERT_EQ(drops.size(), 1U);
    // The two unknown drops are left out one by one and do not spoil the known one beside them.
    EXPECT_EQ(drops[0].size(), 1U);
    EXPECT_TRUE(drops[0].contains("kept"));
}

TEST_F(CombatTest, TheLatestAmountsWaitForTheEndOfTheFightWhichIsLeftOnce) {
    facade.send(INIT_COMBAT, {.type = CombatType::WORLDBOSS});
    // Where leaving the fight leads. Its name appears last in the expected events.
    CombatCallback::data = {routeTo("SOMEWHERE")};
    player.IsCombating = true;
    combat.addBaseProperty(Value::map({{"Gold", 100}, {"Exp", expOf(2)}}));
    // The later Gold of 50 replaces the 100, while the Exp of the first message is kept and still
    // raises the level to 2.
    combat.addBaseProperty(Value::map({{"Gold", 50}, {"Combat", 3}}));
    loop.advance(5000);

    facade.send(LEAVE_COMBAT);
    // The second leave must add nothing: the expected string holds the music change and the route
    // once.
    facade.send(LEAVE_COMBAT);
    EXPECT_EQ(outcomes->taken, "stop:combatMusic play:hallMusic SOMEWHERE ");
    EXPECT_EQ(player.Gold->Num, 50);
    EXPECT_EQ(player.Level, 2);
    // The 3 sent for Combat does not reach the role when the fight is left.
    EXPECT_EQ(player.Combat, 0);
    EXPECT_FALSE(player.IsCombating);
    // The world boss is told how long the fight lasted, here the 5000 ms advanced above, with some
    // room for frame steps.
    EXPECT_NEAR(facade.proxy<model::WorldBoss>().combatTime(), 5000, 20);
}

}  // namespace
}  // namespace velmor
