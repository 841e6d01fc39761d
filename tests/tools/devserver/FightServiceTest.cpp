/*
 * Plays fights against the backend directly, on a virtual clock and without a client. Each
 * pk.barrier call fights one wave, and the backend remembers how far the level has got, so most
 * tests repeat the same call and look at how the replies differ. They cover payment and reward,
 * leaving a fight, revival, the odds of the first level and what is refused.
 */
#include "devserver/Backend.h"
#include "devserver/fight/Fighter.h"
#include "devserver/role/Population.h"
#include "support/GameTest.h"

namespace velmor {
namespace {

using devserver::kTextNotAllowed;

constexpr int kLevel = 1701;  // the veteran's first that is not cleared; three waves
constexpr int kEliteLevel = 2101;
constexpr int kHelper = 130;

class FightServiceTest : public testing::Test {
protected:
    FightServiceTest() { logIn(); }

    void logIn() { backend.call("user.login", {"veteran", "QN", devserver::Role::kVeteranId}); }
    // Only the data is returned, so a test that expects a refusal uses resultOf instead.
    Value wave(int level = kLevel, int helper = 0, int seat = 0) {
        return backend.call("pk.barrier", {level, helper, seat}).data;
    }
    int resultOf(std::string_view method, const Value::List& args) { return backend.call(method, args).result; }

    // Gives an empty value when nobody stands on the seat.
    static Value fighterOn(const Value& reply, int seat) {
        for (const Value& entry : reply["cardList"].items()) {
            if (entry["Position"] == seat) return entry;
        }
        return {};
    }

    /// Of the player's side, at the end of a wave.
    static double healthShareLeft(const Value& reply) {
        // Health is summed over the side, not averaged by fighter: 100 of 200 and 50 of 100 give
        // 150 / 300 = 0.5. The reply must list at least one fighter of the player's side, or the
        // division has no meaning.
        double left = 0;
        double full = 0;
        for (const Value& entry : reply["cardList"].items()) {
            if (entry["Position"].asInt() > devserver::kSeatsASide) continue;
            left += entry["EndHP"].asNumber();
            full += entry["TotalHP"].asNumber();
        }
        return left / full;
    }

    devserver::Backend backend{{.assetsFolder = sampleAssetsFolder(), .clock = make<VirtualClock>()}};
};

TEST_F(FightServiceTest, ALevelIsPaidForWithItsFirstWaveAndPaysOutWithItsLast) {
    const Value first = wave(kLevel, kHelper, 9);
    EXPECT_TRUE(first["role"].has("Stamina"));
    // The helper fights on the seat that was asked for, under the card id that the first reply
    // announced.
    EXPECT_EQ(fighterOn(first, 9)["Id"], first["friendCardId"]);

    const Value second = wave(kLevel, kHelper, 9);
    EXPECT_EQ(second["group"], 2);
    EXPECT_EQ(fighterOn(second, 9)["Id"], first["friendCardId"]);
    // Payment belongs to the first wave and rewards to the last, so the middle one carries
    // neither.
    for (const char* absent : {"role", "pass", "box", "awardExp"}) EXPECT_FALSE(second.has(absent)) << absent;

    const Value last = wave(kLevel, kHelper, 9);
    EXPECT_EQ(last["pass"]["1"][kLevel], 1);
    EXPECT_GT(last["awardExp"].asInt(), 0);
    EXPECT_EQ(last["box"]["random"].size(), 3u);
    // With the third wave won the level is over, and the same call begins it anew.
    EXPECT_EQ(wave()["group"], 1);
}

TEST_F(FightServiceTest, AFightThatThePlayerHasLeftStartsAgain) {
    wave();
    // Logging in again and asking for the list of helpers both abandon the fight. Without that,
    // the next wave would be group 2.
    logIn();
    EXPECT_EQ(wave()["group"], 1);
    backend.call("friend.getHelpList", {kLevel});
    EXPECT_EQ(wave()["group"], 1);
}

// A revival names the seat the fighter joined the fight on; the reply names the one it lies on after the swaps.
TEST_F(FightServiceTest, OnlyTheFallenAreRevivedByTheSeatTheyJoinedOn) {
    // Sets up a team whose fighter on seat 1 falls in the first wave while the one on seat 5
    // survives.
    backend.control("team", {5, 23114, 70, 1, 21303, 1});
    const Value first = wave();
    const Value fallen = fighterOn(first, 1);
    ASSERT_EQ(fallen["EndHP"], 0);
    // Moves the fallen fighter from seat 1 to seat 7, so the seat it joined on and the seat it
    // lies on differ.
    ASSERT_EQ(resultOf("formation.change", {1, 7}), 0);

    // Seat 7 is refused because the fighter joined on seat 1, and the fighter on seat 5 because it
    // has not fallen.
    EXPECT_EQ(resultOf("pk.resurrection", {kLevel, fallen["Id"], 7}), kTextNotAllowed);
    EXPECT_EQ(resultOf("pk.resurrection", {kLevel, fighterOn(first, 5)["Id"], 5}), kTextNotAllowed);
    const auto reply = backend.call("pk.resurrection", {kLevel, fallen["Id"], 1});
    EXPECT_TRUE(reply.data["role"].has("Gold"));
    EXPECT_EQ(reply.data["position"], 7);
    // The revived fighter enters the next wave with full health.
    EXPECT_EQ(fighterOn(wave(), 7)["InitHP"], fallen["TotalHP"]);
}

// The tutorial has no way on from a defeat, so a narrow win is not enough.
TEST_F(FightServiceTest, EveryStarterWinsTheFirstLevelWithHealthToSpare) {
    constexpr int kFirstLevel = 1101;
    constexpr int kTries = 3;
    for (const int starter : devserver::kStarterCards) {
        for (int attempt = 0; attempt < kTries; ++attempt) {
            // The try's number goes into the name, so each try has an account and a role of its
            // own.
            const std::string name = std::to_string(starter) + "_" + std::to_string(attempt);
            const Value created = backend.call("user.create", {name, "QN", name, starter, 1, 1, "22"}).data;
            ASSERT_EQ(resultOf("user.login", {name, "QN", created["rid"]}), 0);
            // The box comes with the last wave and ends the loop. A lost wave ends the test
            // through the assertion, so the loop cannot go on waiting for a box.
            for (Value reply; !reply.has("box");) {
                reply = wave(kFirstLevel);
                ASSERT_EQ(reply["winTeam"], 1) << name;
                // The share is checked after each wave, not just at the end of the level.
                EXPECT_GT(healthShareLeft(reply), 0.4) << name;
            }
        }
    }
}

TEST_F(FightServiceTest, WhatIsNotAllowedIsRefused) {
    const std::pair<const char*, Value::List> refused[] = {
        {"pk.barrier", {7, 0, 0}},             // no such level
        {"pk.barrier", {kLevel + 1, 0, 0}},    // not open yet
        {"pk.barrier", {9001, 0, 0}},          // another mode's
        {"pk.barrier", {kLevel, kHelper, 5}},  // a seat that is taken
        {"formation.change", {5, 10}},
        {"pk.contest", {devserver::Role::kVeteranId}},
        {"pk.playRec", {1}},
    };
    for (const auto& [method, args] : refused) EXPECT_GT(resultOf(method, args), 0) << method << args[0].asText();

    // Two runs of three waves use up the day's entries for this level, so the seventh call is
    // refused.
    for (int waves = 0; waves < 2 * 3; ++waves) ASSERT_EQ(wave(kEliteLevel)["winTeam"], 1);
    EXPECT_EQ(resultOf("pk.barrier", {kEliteLevel, 0, 0}), devserver::kTextNoMoreToday);
}

}  // namespace
}  // namespace velmor
