/*
 * Feeds replies to ReplyTable and checks the state that each topic delivers, together with the
 * places it writes into the player's RoleObj. reshaped sets the server clock to kNow before each
 * reply, so a time in the data reads as a distance from it: kNow - 90 is 90 seconds ago. Most
 * cases log in first, since the handlers work on the player's role.
 */
#include "support/PlayerTest.h"
#include "velmor/command/net/ReplyTable.h"
#include "velmor/events/PvpEvent.h"
#include "velmor/module/barrier/LevelObj.h"
#include "velmor/module/gameTime/GameTimer.h"
#include "velmor/module/role/RoleObj.h"

namespace velmor {
namespace {

constexpr double kNow = 1'800'000'000;

class PvpRepliesTest : public PlayerTest {
protected:
    // The topic's Body fixes the return type. The result is dereferenced unchecked, so this suits
    // only replies that deliver one.
    template <class Body>
    Body reshaped(Topic<Body> method, Value::Map data) {
        Notifier::proxy<model::GameTimer>().setServerTime(kNow);
        return *hub<ReplyTable>().handle(method.name, Value::map(std::move(data))).result(method);
    }

    model::ArenaState arena(int place, double coolTime, Value challengers = {}) {
        return reshaped(ARENA_INFO, {{"challengeInfo", Value::map({{"Ranking", place}, {"CoolTime", coolTime}})},
                                     {"challengeList", std::move(challengers)}});
    }
};

TEST(UncollectedHonourTest, OnlyWholeMinutesCountHoweverManyThereAre) {
    const auto after = [](int seconds) {
        return model::UncollectedHonour{.initHonour = 7, .getTime = seconds, .honour = 20}.amount();
    };
    // 59 seconds hold no whole minute, which leaves the initial 7; 60 seconds hold one and give 7
    // + 20.
    EXPECT_EQ(after(59), 7);
    EXPECT_EQ(after(60), 27);
    // Thirty days are 43,200 minutes, and 43,200 * 20 + 7 is 864,007, so the time is not capped.
    EXPECT_EQ(after(30 * 86400), 864'007);
}

TEST_F(PvpRepliesTest, ArenaShowsTheSixBestPlacedAndNoAwardBeyondTheTable) {
    const auto& player = logIn();
    Value challengers;
    // The places come in mixed order and each Rid is 100 + place, so the ids below show both the
    // sorting and the cut from eight to six.
    for (const int place : {8, 3, 5, 1, 7, 2, 6, 4})
        challengers.set(std::to_string(100 + place), Value::map({{"Ranking", place}}));

    const auto state = arena(10001, 0, challengers);
    std::vector<int> ids;
    for (const auto& rival : state.challengers()) ids.push_back(rival->Rid);
    EXPECT_EQ(ids, (std::vector{101, 102, 103, 104, 105, 106}));
    // The place lies beyond the award table: the award falls to 0, but the place itself is still
    // stored on the player.
    EXPECT_EQ(state.awardGold, 0);
    EXPECT_EQ(player.Ranking, 10001);

    // The fights' record goes on to the screen as it came.
    const Value record = Value::list({Value::map({{"Rid", 104}, {"Win", 1}})});
    const auto withRecord =
        reshaped(ARENA_INFO,
                 {{"challengeInfo", Value::map({{"Ranking", 5}})}, {"challengeRecord", record}, {"challengeList", {}}});
    EXPECT_EQ(withRecord.challengeRecord, record);
}

TEST_F(PvpRepliesTest, ArenaCooldownIsWhatIsLeftUnlessWaived) {
    auto& player = logIn();
    // At 1 the cooldown applies, and at 0 it is waived.
    player.ArenaNOCD = 1;
    EXPECT_EQ(arena(5, kNow + 90).CoolTime, 90);
    // A cooldown that has run out gives 0 and not -90.
    EXPECT_EQ(arena(5, kNow - 90).CoolTime, 0);
    player.ArenaNOCD = 0;
    EXPECT_EQ(arena(5, kNow + 90).CoolTime, 0);
}

TEST_F(PvpRepliesTest, RoomKeepsTheRateOfTheLevelAtWhichItWasTaken) {
    logIn({{"Exp", expOf(30)}});
    const auto state =
        reshaped(ABATTOIR_INFO, {{"abattoirInfo", Value::map({{"Room", 3}, {"Level", 29}, {"Time1", kNow - 5000}})}});
    // The list holds the rates of the player's present level, 30, where room 3 gives 9. The room
    // was taken at level 29, so it goes on earning 6.
    EXPECT_EQ(state.uncollected.honour, 6);
    EXPECT_EQ(state.honourList, (std::vector{3, 6, 9}));
    EXPECT_EQ(state.lastTime, 0);
}

TEST_F(PvpRepliesTest, DomainNeverCollectedFromStartsAtZeroAndMissingSeatsAreVacant) {
    logIn();
    const Value info = Value::map({{"Top", 2}, {"Honour", 5}, {"Time1", kNow - 300}, {"Time2", 0}});
    const auto state =
        reshaped(DOMAIN_INFO, {{"domainInfo", info}, {"domainList", Value::map({{"2", Value::map({{"Rid", kRid}})}})}});
    // A Time2 of 0 means that nothing was collected yet, so no minutes are added to the 5 already
    // there.
    EXPECT_EQ(state.uncollected.amount(), 5);
    EXPECT_EQ(state.lastTime, 300);
    // Ends the test on a shorter list, because index 79 is read below. Seats are numbered from 1,
    // so key "2" lands at index 1.
    ASSERT_EQ(state.roleList.size(), 80u);
    EXPECT_EQ(state.roleList[1].roleObj->Rid, kRid);
    EXPECT_EQ(state.roleList[79].roleObj, nullptr);
}

TEST_F(PvpRepliesTest, BattlegroundLeavesOutUnknownOpponentsAndTakesAnyScores) {
    logIn();
    const auto entry = [](int type, int id) { return Value::map({{"Type", type}, {"Id", id}, {"Challenge", "0"}}); };
    const auto war =
        reshaped(ALLWAR_INFO, {{"challengeList", Value::list({entry(3, 1), entry(2, 1), entry(2, 9101)})}});
    // Type 3 is unknown, and so is id 1 of type 2, which leaves 9101. Its Challenge of "0" is
    // text, yet it counts as not beaten.
    ASSERT_EQ(war.challengeList.size(), 1u);
    EXPECT_EQ(war.challengeList[0]->stage->BaseId, 9101);
    EXPECT_FALSE(war.challengeList[0]->isBeaten);
    // With no scores the share is 0, and no division by zero takes place.
    EXPECT_EQ(war.firstCampShare(), 0);
    // The scores add up to 4e9, more than a 32-bit int can hold.
    EXPECT_EQ(reshaped(ALLWAR_INFO, {{"camp", Value::map({{"1", 2e9}, {"2", 2e9}})}}).firstCampShare(), 0.5);
}

TEST_F(PvpRepliesTest, CollectionClockStartsAtZeroUntilTheFirstCollection) {
    logIn();
    const auto collectedAt = [](Value time2) { return Value::map({{"Room", 1}, {"Top", 1}, {"Time2", time2}}); };
    for (const Value& time2 : {Value(), Value(0), Value(kNow - 90)}) {
        // A missing time and a zero are treated alike. Plain subtraction would give the whole of
        // kNow as the time gone by.
        const int expected = time2.asInt() == 0 ? 0 : 90;
        const auto info = collectedAt(time2);
        // Here the map is the whole reply, while the next two replies carry it inside a section;
        // it holds both Room and Top so that it serves all three.
        EXPECT_EQ(reshaped(HONOUR_COLLECTED, info.asMap()).getTime, expected);
        EXPECT_EQ(reshaped(ABATTOIR_INFO, {{"abattoirInfo", info}}).uncollected.getTime, expected);
        EXPECT_EQ(reshaped(DOMAIN_INFO, {{"domainInfo", info}}).uncollected.getTime, expected);
    }
}

TEST_F(PvpRepliesTest, EachLeaderboardKeepsThePlayersPlaceInItsOwnField) {
    auto& player = logIn();
    const std::pair<int, int model::RoleObj::*> fields[] = {
        {1, &model::RoleObj::LevelRanking}, {2, &model::RoleObj::RankRanking}, {3, &model::RoleObj::AttackRanking}};
    for (const auto& [type, field] : fields) {
        const auto ranking = reshaped(RANKING_LIST, {{"type", type}, {"top", "4"}, {"list", Value::list({})}});
        EXPECT_EQ(player.*field, 4) << "type " << type;
        EXPECT_EQ(ranking.top, 4);
        // With the expected field cleared, a sum other than 0 would mean that the place was
        // written to another board's field too.
        player.*field = 0;
        EXPECT_EQ(player.LevelRanking + player.RankRanking + player.AttackRanking, 0) << "type " << type;
    }
}

}  // namespace
}  // namespace velmor
