/*
 * Exercises the world boss and the activity list with server replies, configuration text and a
 * chosen time. World boss updates go straight to the module together with an event window, while
 * results of player actions pass through the reply table as they would in play. Activity tests
 * first load or initialise their table, then change the player's goods or attributes and read the
 * observable states. Several expectations depend on order, since watchers run while an update is
 * still being applied.
 */
#include "core/Hub.h"
#include "support/BelongingsTest.h"
#include "velmor/command/config/AllDefinitions.h"
#include "velmor/command/net/ReplyTable.h"
#include "velmor/events/AlertEvent.h"
#include "velmor/module/activityList/ActivityList.h"
#include "velmor/module/gameTime/GameTimer.h"
#include "velmor/module/staticData/EveryDayAcListObj.h"
#include "velmor/module/worldBoss/WorldBoss.h"

namespace velmor::model {
namespace {

void reply(std::string_view method, Value::Map data) {
    hub<ReplyTable>().handle(method, Value::map(std::move(data)));
}

class WorldBossTest : public BelongingsTest {
protected:
    /// Monday, 5 January 1970, 20:00 on the server's clock.
    static constexpr int kOpening = 4 * 86400 + 12 * 3600;

    // The window is given in server time, eight hours ahead of UTC: kOpening is 12:00 UTC on the
    // fifth day of the epoch, which is 20:00 on the server's Monday.
    void update(int time, Value::Map data = {}) {
        EveryDayAcListObj event;
        event.Date = "1|20:00|21:00";
        boss.update(Value::map(std::move(data)), time, event);
    }

    WorldBoss& boss = facade.proxy<WorldBoss>();
    WorldBossObj& state = *boss.getWorldBossObj();
};

TEST_F(WorldBossTest, TheTimeLeftIsInWholeMinutesAndEndsWithTheWindow) {
    update(kOpening + 86400);
    EXPECT_TRUE(std::isnan(state.lastTime.get())) << "no window on that day";
    // Part minutes round up: 1845 seconds into the hour leave 29.25 minutes, shown as 30. One
    // second before the opening and exactly at the end both count as finished with nothing left.
    for (const auto& [seconds, minutesLeft] : {std::pair{-1, 0}, {0, 60}, {30 * 60 + 45, 30}, {3600, 0}}) {
        update(kOpening + seconds);
        EXPECT_EQ(state.lastTime.get(), minutesLeft * 60000) << seconds;
        EXPECT_EQ(state.finish.get(), minutesLeft == 0) << seconds;
    }
}

TEST_F(WorldBossTest, TheCooldownIsLengthenedByTheLastFight) {
    // The wait is 60 seconds less the time since the last fight, plus that fight's length: 60 - 30
    // + 30 gives 60000 ms. After 90 seconds it stops at 0, and a time equal to now also gives 0.
    const std::tuple<int, int, int> cases[] = {{0, 0, 0}, {1, 0, 59000}, {90, 0, 0}, {30, 30000, 60000}};
    for (const auto& [secondsAgo, fight, cooldown] : cases) {
        boss.setCombatTime(fight);
        update(kOpening, {{"topData", Value::map({{"Time", kOpening - secondsAgo}})}});
        EXPECT_EQ(state.cdTime.get(), cooldown) << secondsAgo;
    }
}

TEST_F(WorldBossTest, TheRankingIsCompleteWhenTheCampsChange) {
    // A pair that names no definition, as a lone "0" does, cannot be shown and is left out.
    boss.reset("1,10006|2|99999|4|10011,21103|1\r\nbroken\r\n10000,0,", allDefinitions());
    state.camp_1_harm = 7;
    std::size_t rowsSeen = 0;
    // The watcher reads the ranking at the moment the camp's harm changes. It sees two rows only
    // if the update stores the ranking before the harm.
    facade.watch(state.camp_2_harm, [&] { rowsSeen = state.rankList.get().size(); });
    update(kOpening, {{"topList", Value::list({Value::map({{"Name", "Ada"}}), Value::map()})},
                      {"campInfo", Value::list({Value::map({{"Camp", "2"}, {"Harm", 5}})})}});

    ASSERT_EQ(rowsSeen, 2u);
    const std::vector<CountItem>& first = state.rankList.get()[0]->awardList;
    ASSERT_EQ(first.size(), 3u);
    // The card column comes first in the award, then the goods: 10006 twice, and 10011 with count
    // 0 because its pair lacks a number.
    EXPECT_TRUE(first[0].card && first[1].num == 2 && first[2].num == 0);
    EXPECT_TRUE(state.myAward.get().empty() && state.lastKillAward.get().empty());
    // The reply speaks of camp 2 alone, so camp 1 keeps its earlier value.
    EXPECT_EQ(state.camp_1_harm.get(), 7);
}

TEST_F(WorldBossTest, InspiringStopsAtItsCapAndAFailureIsShown) {
    const auto& alerts = record(ALERT_SHOW_VIEW);
    state.inspire = 45;
    reply(Protocol_AMF::worldBossInspire, {{"result", 1}, {"type", "Gold"}});
    // The gold success takes 45 to 50 and the money success 50 to 60. The reply with result 0
    // leaves the value as it is.
    EXPECT_EQ(state.inspire.get(), 50);
    reply(Protocol_AMF::worldBossInspire, {{"result", 1}, {"type", "Money"}});
    reply(Protocol_AMF::worldBossInspire, {{"result", 0}, {"type", "Money"}});
    EXPECT_EQ(state.inspire.get(), 60);
    EXPECT_EQ(alerts.size(), 1u);
}

class ActivityListTest : public BelongingsTest {
protected:
    // Swaps one table in the sample set and loads them all again, so the other definitions stay
    // available to the activities.
    const Rows<ActivityObj>& load(const std::string& table) {
        ConfigTables tables = sampleTables();
        tables.config["activity"] = table;
        loadTables(tables);
        return activities.getActivityList();
    }

    ActivityList& activities = facade.proxy<ActivityList>();
};

TEST_F(ActivityListTest, KeepsThisPlatformsActivitiesAndFollowsTheClock) {
    facade.proxy<GameTimer>().setServerTime(20);
    const auto& kept = load(
        "1,0,0,0,1,10,20,,,1,all\r\n2,0,0,0,1,10,20,,,0,all\r\n3,0,0,0,1,10,20,,,1,a|b\r\n"
        "4,0,0,0,2,21,30,[{,,1,a|p_kr_qn_android");
    // Row 2 is switched off and row 3 names other platforms, so rows 1 and 4 remain. At time 20
    // row 1 is still active because the end of its span is included; row 4 starts at 21.
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(activities.getActivateActivityList(), Rows<ActivityObj>{kept[0]});
    // Loading accepts the broken "[{" text of row 4; it is initActivity that parses it and throws.
    EXPECT_THROW(activities.initActivity(), DataFault);
}

TEST_F(ActivityListTest, EachExchangeCountsItsOwnGoods) {
    for (const char* id : {"a", "b", "c"}) giveCard(id, {30002, 0});
    givePiece("p", {105, 0});
    backpack.updateItemObj(10006, 8);
    const Rows<ActivityCollectItemObj>& exchanges = activities.initActivity().at(1)->collectActivityDataList;
    EXPECT_EQ(exchanges.at(0)->itemList.at(0)->currNum.get(), 2);
    EXPECT_EQ(exchanges.at(1)->itemList.at(0)->itemIDList.size(), 2u);
    EXPECT_TRUE(!exchanges[0]->isHasGet && exchanges[1]->isHasGet);

    const auto& alerts = record(ALERT_SHOW_VIEW);
    backpack.updateItemObj(10011, 2);
    reply(Protocol_AMF::activityCollect, {{"giftId", 2002}});
    // The first exchange becomes claimable from the new stock of 10011 without another
    // initActivity. The alert shows the gift of the second exchange, the one that giftId names.
    EXPECT_TRUE(exchanges[0]->isHasGet);
    EXPECT_EQ(alerts.at(0).gift, exchanges[1]->giftObj);
}

TEST_F(ActivityListTest, ATaskNeedsAllItsConditionsAndAnAttributeOfZeroMeetsNone) {
    // The full-width commas between conditions and tasks are accepted. Tasks keep the order of the
    // text, 7, 2, 3, which is the order of the digits in states.
    load(R"(1,0,0,0,3,0,0,{"7":{"attribute":["a|>|1"，"b|<|5"]}，"2":{"attribute":["a|=|2"]}，"3":{}},,1,all)");
    const Rows<ActivityTaskItemObj>& tasks = activities.initActivity().at(0)->taskActivityDataList;
    const auto states = [&] {
        std::string digits;
        for (const auto& task : tasks) digits += std::to_string(task->getState.get());
        return digits;
    };
    activities.updateTaskActivity(Value::map({{"a", 2}, {"b", 0}}), false);
    // Task 7 fails although 0 < 5, because an attribute of zero meets no condition. Task 2 is met
    // by a = 2, and task 3, having no conditions, stays at 0.
    EXPECT_EQ(states(), "020");
    activities.updateTaskActivity(Value::map({{"a", 3}, {"b", 4}}), Value::map({{"2", 1}}));
    // With a = 3 and b = 4 task 7 is met, while task 2 is in the map of those already taken and
    // shows 1. The reply then marks task 7 by its key, not by its place in the list.
    EXPECT_EQ(states(), "210");
    reply(Protocol_AMF::activityTask, {{"activityId", 1}, {"index", 7}});
    EXPECT_EQ(states(), "110");
}

}  // namespace
}  // namespace velmor::model
