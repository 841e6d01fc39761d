/*
 * Checks how a role is built from server data and how later updates change it. Creation treats
 * fields such as Leadership as additions to what the level grants, while an update section sets
 * totals. Level, limits, rank name, VIP level and login day are derived from the raw values and
 * the static tables. The remaining tests cover promotion popups, the daily counters and the fight
 * speed, which is stored under the role's id and so outlasts a login.
 */
#include "velmor/module/role/Role.h"

#include <algorithm>
#include <ctime>

#include "core/utils/CookieStore.h"
#include "support/PlayerTest.h"
#include "velmor/Config.h"
#include "velmor/module/card/CardObj.h"
#include "velmor/module/staticData/StaticData.h"
#include "velmor/module/vip/VipObj.h"

namespace velmor::model {
namespace {

class RoleTest : public PlayerTest {
protected:
    Ref<RoleObj> create(Value::Map data) { return facade.proxy<Role>().createRoleObj(1, Value::map(std::move(data))); }

    User& user = facade.proxy<User>();
};

TEST_F(RoleTest, DerivedFieldsDoNotDependOnTheOrderOfTheKeys) {
    Value::Map data{{"Exp", expOf(12)}, {"Rank", "3"},   {"Camp", 2},        {"Leadership", 4},   {"BagNum", 10},
                    {"FriendNum", 5},   {"PayNum", 300}, {"Captain", 10404}, {"EquipmentNum", 2}, {"Nonsense", 1}};
    // The second turn feeds the same keys in reverse. Exp must fix the level before Leadership,
    // BagNum and FriendNum can be added to its limits, so applying keys strictly as they arrive
    // would fail in one of the two orders.
    for (int turn = 0; turn < 2; ++turn, std::ranges::reverse(data)) {
        const auto role = create(data);
        EXPECT_EQ(role->Level.get(), 12);
        EXPECT_EQ(role->Leadership->Num.get(), role->ExpObj->LeadershipLimit + 4);
        EXPECT_EQ(role->BagSize.get(), role->ExpObj->BagSize + 10);
        EXPECT_EQ(role->FriendSize.get(), role->ExpObj->FriendLimit + 5);
        // Rank 3 with Camp 2 takes its name from the RankName2 column, while PveHonour comes from
        // row 2 of the same table.
        EXPECT_EQ(role->RankName, role->getRankHonourObj(3)->RankName2);
        EXPECT_EQ(role->PveHonour, role->getRankHonourObj(2)->Honour);
        EXPECT_EQ(role->EquipmentNum.get(), Config::getGameConfig("Equipment_BagSize") + 2);
        EXPECT_EQ(role->vipObj->BaseId, 2);
        EXPECT_EQ(role->Captain->ConfigObj->BaseId, 10404);
    }
}

TEST_F(RoleTest, WhatTheTablesLackChangesNothingDerived) {
    // One point short of expOf(12) is still level 11. Card 5 is in no table, so both captain
    // fields stay null.
    const auto role = create({{"Camp", 1}, {"Exp", expOf(12) - 1}, {"Rank", 1}, {"Captain", 5}, {"RegCaptain", 5}});
    // A negative total is refused outright, so Exp and Level keep their values. An unknown rank is
    // treated differently: the number 999 is stored, but RankHonour keeps pointing at the last row
    // found.
    role->setExp(-5);
    role->setRank(999);
    EXPECT_EQ(role->Level.get(), 11);
    EXPECT_EQ(role->Exp.get(), expOf(12) - 1);
    EXPECT_EQ(role->Rank.get(), 999);
    EXPECT_EQ(role->RankHonour->BaseId, 1);
    EXPECT_FALSE(role->Captain || role->RegCaptain || role->getLevelInfo(999));
}

TEST_F(RoleTest, LoginDayCountsCalendarDatesAcrossAClockChange) {
    const char* zone = std::getenv("TZ");
    // Copies the old value, because setenv may invalidate the pointer that getenv returned.
    const std::optional<std::string> before = zone ? std::optional<std::string>(zone) : std::nullopt;
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    tzset();
    constexpr int kLateOnMarch28 = 1'774'738'740;  // 2026, 23:59; the next day has 23 hours
    // Two minutes after 23:59 is already the second calendar day, although hardly any time has
    // passed.
    EXPECT_EQ(create({{"RegTime", kLateOnMarch28}, {"LoginTime", kLateOnMarch28 + 120}})->LoginDay, 2);
    // This login is at 00:01 on March 30, only 82,920 seconds after registration. Dividing by
    // 86,400 would count no full day, but by the calendar it is day 3.
    EXPECT_EQ(create({{"RegTime", kLateOnMarch28}, {"LoginTime", kLateOnMarch28 + 120 + 23 * 3600}})->LoginDay, 3);
    // An unset variable is unset again rather than left empty, and tzset makes the C library
    // reread it, so later tests in this process see the old zone.
    before ? setenv("TZ", before->c_str(), 1) : unsetenv("TZ");
    tzset();
}

TEST_F(RoleTest, ASectionSetsTotalsAndLeavesTheCaptain) {
    RoleObj& player = logIn({{"Leadership", 4}, {"Captain", 10404}});
    // The section sets Leadership to 70 as a total, leaving the bought 4 alone, and ignores
    // Captain. "12.9" is cut to 12, and 5e9 checks that gold is not squeezed into 32 bits.
    updateRole({{"Money", "12.9"}, {"Gold", 5e9}, {"Leadership", 70}, {"Captain", 10904}, {"GuideNum", 3}});
    EXPECT_EQ(player.Money->Num.get(), 12);
    EXPECT_EQ(player.Gold->Num.get(), 5e9);
    EXPECT_EQ(player.Leadership->Num.get(), 70);
    EXPECT_EQ(player.BuyLeadership, 4);
    EXPECT_EQ(player.Captain->ConfigObj->BaseId, 10404);
    EXPECT_EQ(player.GuideNum, 3);
}

TEST_F(RoleTest, LevelsFromThreeOnAndEveryRankOpenThePopup) {
    RoleObj& player = logIn();
    Owner view;
    // Runs whenever Level changes and requires BagSize to match the new level by then, so the
    // derived limits must be set before observers of Level are told.
    view.watch(player.Level, [&](int level) { EXPECT_EQ(player.BagSize.get(), player.getLevelInfo(level)->bagSize); });
    updateRole({{"Exp", expOf(2)}, {"Rank", 1}, {"Camp", 1}});
    EXPECT_TRUE(promotions.empty());

    // Going from level 2 to 4 opens one popup that spans both levels, not one for each, and it
    // comes before the popup for the rank.
    updateRole({{"Exp", expOf(4)}, {"Rank", 2}});
    ASSERT_EQ(promotions.size(), 2u);
    EXPECT_EQ(promotions[0].kind, Promotion::Kind::level);
    EXPECT_EQ(std::pair(promotions[0].oldValue, promotions[0].newValue), std::pair(2, 4));
    EXPECT_EQ(promotions[1].kind, Promotion::Kind::rank);

    // After removeAll the old role object is detached: changing its rank opens no third popup, and
    // the user has a fresh DayObj.
    user.removeAll();
    player.setRank(3);
    EXPECT_EQ(promotions.size(), 2u);
    EXPECT_EQ(user.playerRoleObj(), nullptr);
    EXPECT_NE(user.dayObj(), player.dayObj);
}

TEST_F(RoleTest, DayCountersTurnUsesIntoWhatIsLeft) {
    const DayObj& day = *logIn().dayObj;
    int mapsHeard = 0;
    Owner view;
    view.watch(day.buyObject, [&] { ++mapsHeard; });

    // 99 uses exceed the allowance and give 0 left, not a negative number. Counts may come as
    // text, and the unknown key "x" is skipped.
    updateDay({{"1", 99}, {"8", "3"}, {"20", 2}, {"7", 4}, {"19", Value::map()}, {"25", 1}, {"x", 1}});
    // The same empty map once more. The watcher must hear it too, which makes two calls in all.
    updateDay({{"19", Value::map()}});
    EXPECT_EQ(day.captainSkillCount.get(), 0);
    EXPECT_EQ(day.arenaCount.get(), Config::getGameConfig("ArenaChallengeNum") - 3);
    // Key 20 says 2, and the result is three times the base price, one more than the count sent.
    EXPECT_EQ(day.battlegroundBuyChallengCount.get(), Config::getGameConfig("War_ChallengeMoney") * 3);
    EXPECT_EQ(day.supplicationCount.get(), 4);
    EXPECT_EQ(day.getSalaryCount.get(), 0);
    EXPECT_EQ(mapsHeard, 2);
}

TEST_F(RoleTest, TheFightSpeedCyclesAndIsKeptForItsRoleAlone) {
    logIn({{"PayNum", 300}});
    for (const int speed : {2, 3, 1, 2, 3}) EXPECT_EQ(user.setCombatSpeed(), speed);

    // Role 8 has no saved speed and starts at 1, while the default role gets its 3 back.
    EXPECT_EQ(logIn({{"Rid", 8}, {"PayNum", 300}}).combatSpeed.get(), 1);
    EXPECT_EQ(logIn({{"PayNum", 300}}).combatSpeed.get(), 3);
    EXPECT_EQ(logIn().combatSpeed.get(), 2) << "speed 3 is a privilege";
    // The reduced speed is also written back over the saved 3, so this login has to come after the
    // one that expects 3.
    EXPECT_EQ(CookieStore::GetValue("7_combatSpeed").asInt(), 2);
}

}  // namespace
}  // namespace velmor::model
