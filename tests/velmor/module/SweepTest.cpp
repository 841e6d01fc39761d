/*
 * Drives repeated sweeps of a level without a server and checks when the next run is sent. Each
 * run is a recorded web request that the test answers or refuses itself; after an answer a pause
 * follows, and the loop is advanced by hand to pass it. Stopping, restarting, a full bag and low
 * stamina are tried at different points of that cycle. The reward test feeds replies straight to
 * the ReplyTable, and the tower test at the end needs no fixture.
 */
#include "core/Hub.h"
#include "platform/mvc/Command.h"
#include "support/BelongingsTest.h"
#include "velmor/command/net/ReplyTable.h"
#include "velmor/events/AlertEvent.h"
#include "velmor/events/NetEvent.h"
#include "velmor/events/NotificationEvent.h"
#include "velmor/events/WipeOutEvent.h"
#include "velmor/module/barrier/Barrier.h"
#include "velmor/module/tower/TowerState.h"
#include "velmor/module/wipeOut/WipeOutBarrier.h"

namespace velmor {
namespace {

// Takes the place of the command that would send a request, so a request stays open until the test
// answers it.
struct KeepRequestBack : Command {
    void execute() {}
};

/// A campaign sweep of a level that costs 5, whose requests the test answers.
class SweepTest : public BelongingsTest {
protected:
    // The members below are initialised before this body runs, so sweep is already registered
    // here. The lookup returns the same level for any id, and 100 stamina pays for 20 runs, so
    // stamina ends a sweep only where a test lowers it.
    SweepTest() {
        standIn<KeepRequestBack>(WEB_REQUEST);
        const auto level = make<model::LevelObj>();
        level->Stamina = 5;
        sweep.reset(1, player, [level](int) { return level; });
        player->Stamina->Num = 100;
    }

    // Takes the cost before calling back, so the sweep sees the reduced stamina when it decides
    // about another run. It answers the latest request, so one must have been recorded.
    void answer() {
        player->Stamina->Num -= 5;
        const Reply reply{.notification = Notification(SWEPT, model::SweepReward{})};
        requests.back().callback(&reply);
    }
    bool isRun() const { return sweep.wipeOutObj()->isRun; }

    model::WipeOutBarrier& sweep = facade.registerProxy<model::WipeOutBarrier>();
    const std::vector<WebRequest>& requests = record(WEB_REQUEST);
    const std::vector<AlertRequest>& alerts = record(ALERT_SHOW_VIEW);
};

TEST_F(SweepTest, SweepingAllUsesUpTheStaminaWithoutAComplaint) {
    // 17 stamina pays for three runs and leaves 2, less than the 5 that a fourth would cost.
    // Starting with 0 sets no number of runs, so the sweep ends quietly when stamina runs out.
    player->Stamina->Num = 17;
    sweep.startWipeOut(0);
    for (std::size_t run = 1; run <= 3; ++run) {
        ASSERT_EQ(requests.size(), run);
        answer();
        // Advancing by 1100 outlasts the pause between runs; the tests that stay inside it advance
        // by 500.
        loop.advance(1100);
    }
    EXPECT_EQ(requests.size(), 3U);
    EXPECT_FALSE(isRun());
    EXPECT_TRUE(alerts.empty());
}

TEST_F(SweepTest, AFullBagEndsItBeforeTheNextRun) {
    sweep.startWipeOut(5);
    answer();
    // The bag fills up during the pause, so the check has to be made when the next run is due and
    // not just when the reply arrives.
    player->IsBagFull = true;
    loop.advance(1100);
    EXPECT_EQ(requests.size(), 1U);
    EXPECT_FALSE(isRun());
    ASSERT_EQ(alerts.size(), 1U);
    EXPECT_EQ(alerts[0].kind, AlertEvent::CARDLIST_FULL);
}

TEST_F(SweepTest, ARefusalEndsItAndTheNextStartRuns) {
    sweep.startWipeOut(5);
    // A refusal schedules nothing, and it must also clear the pending request, or the next start
    // would wait for a reply that is not coming.
    requests.back().onNoReply(NoReply::refused);
    loop.advance(1100);
    EXPECT_FALSE(isRun());
    EXPECT_EQ(requests.size(), 1U);
    sweep.startWipeOut(5);
    EXPECT_EQ(requests.size(), 2U);
}

TEST_F(SweepTest, ARestartResumesAPendingRunButCutsAPauseShort) {
    sweep.startWipeOut(5);
    sweep.stopWipeOut();
    // The first request is still unanswered, so this start takes it over instead of sending a
    // second one.
    sweep.startWipeOut(1);
    EXPECT_EQ(requests.size(), 1U);

    answer();
    loop.advance(500);
    // Within the pause, a start sends the next run at once. The run that was due is dropped with
    // it: advancing by 2000 brings no third request while the second is open.
    sweep.startWipeOut(5);
    EXPECT_EQ(requests.size(), 2U);
    loop.advance(2000);
    EXPECT_EQ(requests.size(), 2U);
    EXPECT_TRUE(isRun());
}

// Nothing is pending and nothing is due, so no run but this one would carry the sweep on.
TEST_F(SweepTest, AStartInThePauseAfterTheReplyOfAStoppedRunRunsAtOnce) {
    sweep.startWipeOut(5);
    sweep.stopWipeOut();
    // The reply comes after the stop, so it schedules no further run.
    answer();
    loop.advance(500);
    sweep.startWipeOut(5);
    EXPECT_EQ(requests.size(), 2U);
    loop.advance(1000);
    EXPECT_TRUE(isRun());
}

TEST_F(SweepTest, AStopInThePauseBetweenRunsSendsNothingMore) {
    sweep.startWipeOut(5);
    answer();
    loop.advance(500);
    // The stop must cancel the run that is already due, or a request would go out after the pause.
    sweep.stopWipeOut();
    loop.advance(1000);
    EXPECT_EQ(requests.size(), 1U);
    EXPECT_FALSE(isRun());
}

TEST_F(SweepTest, AStopAndAStartInThePauseBetweenRunsLeaveTheDueRunToItsTime) {
    sweep.startWipeOut(5);
    answer();
    loop.advance(500);
    int turns = 0;  // each turn of isRun empties the popup's rows
    Owner view;
    view.watch(sweep.wipeOutObj()->isRun, [&] { ++turns; });
    // Both calls come before the loop moves on, and the watcher hears neither. Unlike a plain
    // start in the pause, a stop and a start send nothing right away.
    sweep.stopWipeOut();
    sweep.startWipeOut(5);
    EXPECT_EQ(requests.size(), 1U);
    // 500 + 600 passes the original 1100, so the run goes out on its first schedule and the
    // restart does not lengthen the pause.
    loop.advance(600);
    EXPECT_EQ(requests.size(), 2U);
    EXPECT_EQ(turns, 0);
}

TEST_F(SweepTest, TheRewardGroupsCardsAndCountsWhatItemsHaveGained) {
    constexpr int kItem = 10006;
    for (const char* id : {"7", "8"}) giveCard(id, {kGreyMonster, 0});
    // The bag goes from 4 to 7 before the reply is handled. The reply also names the total of 7,
    // so the award of 3 has to come from the bag's last change.
    facade.send(UPDATE_BACKPACK, Value::map({{std::to_string(kItem), 4}}));
    const Value items = Value::map({{std::to_string(kItem), 7}});
    facade.send(UPDATE_BACKPACK, items);
    const auto& floats = record(ROLE_UPDATE_STAMINA);

    Value data = Value::map({{"card", Value::map({{"add", Value::map({{"7", 0}, {"8", 0}})}})},
                             {"item", items},
                             {"barrierId", 2101},
                             {"tower", 0}});
    const Reply reply = hub<ReplyTable>().handle(Protocol_AMF::sweep, data);
    const auto& awards = reply.result(SWEPT)->awardList;
    ASSERT_EQ(awards.size(), 2U);
    EXPECT_TRUE(awards[0].card);
    // Cards 7 and 8 are of the same kind, so they share one award row with a count of 2.
    EXPECT_EQ(awards[0].num, 2);
    EXPECT_TRUE(awards[1].item);
    EXPECT_EQ(awards[1].num, 3);

    data.set("tower", 1);
    hub<ReplyTable>().handle(Protocol_AMF::sweep, data);
    // Two replies were handled but one stamina loss is shown, so the tower flag decides whether
    // the level's cost floats up.
    EXPECT_EQ(floats, std::vector{-facade.proxy<model::Barrier>().getLevelObj(2101)->Stamina});
}

TEST(TowerStateTest, OnlyBeatenLevelsCountAtTheEndsOfFloors) {
    // Floors have 50 levels. With 50 beaten the record is still on floor 1, and 51 opens floor 2
    // with a limit of 1 there. Nothing beaten still means floor 1, and at 400 the limit stays at
    // 50 on each floor tested.
    const struct {
        int maxId, recordFloor, firstLimit, secondLimit;
    } cases[] = {{0, 1, 0, 0}, {49, 1, 49, 0}, {50, 1, 50, 0}, {51, 2, 50, 1}, {400, 8, 50, 50}};
    for (const auto& row : cases) {
        const model::TowerState state{.maxId = row.maxId};
        EXPECT_EQ(state.recordFloor(), row.recordFloor) << row.maxId;
        EXPECT_EQ(state.sweepLimit(1), row.firstLimit) << row.maxId;
        EXPECT_EQ(state.sweepLimit(2), row.secondLimit) << row.maxId;
    }
}

}  // namespace
}  // namespace velmor
