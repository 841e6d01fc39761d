/*
 * Runs the game clock on a simulated loop and checks what its one-second tick drives: stamina, the
 * experience buff, timed awards, event invitations and activity checks. The fixture replaces the
 * configured awards and events with one of each. A test sets the server time, starts the clock
 * half a second off the tick, then advances the loop in whole seconds. Openings are noticed by a
 * tick, so the time has to be set just before the moment of interest.
 */
#include "velmor/module/gameTime/GameTimer.h"

#include "support/PlayerTest.h"
#include "velmor/events/AlertEvent.h"
#include "velmor/events/NotificationEvent.h"
#include "velmor/module/staticData/EveryDayAcListObj.h"
#include "velmor/module/staticData/StaticData.h"
#include "velmor/module/staticData/TimingAwardObj.h"

namespace velmor::model {
namespace {

/// On the server's clock.
double sundayAt(int hours, int minutes, int seconds = 0) {
    // The constant is 16:00 UTC on a Saturday, midnight on Sunday for a server at UTC+8. Hour 24
    // therefore lands on Monday.
    constexpr double kMidnight = 1'767'456'000;
    return kMidnight + hours * 3600 + minutes * 60 + seconds;
}

class GameTimerTest : public PlayerTest {
protected:
    GameTimerTest() {
        // The date is read in threes: day, begin, end, with 7 for Sunday. The entry for day 0
        // opens nothing at the moments tested here.
        event->Date = "7|12:00|13:00|7|23:00|23:59|0|00:00|23:59";
        event->Level = 5;
        event->Name = facade.proxy<StaticData>().getEveryDayAcList().front()->Name;
        award->BaseId = 4;
        award->Begin = "09:00";
        award->End = "9:30";
        clock.reset({award}, {event});
    }

    // Needs a started clock. Setting the time one second early lets a single tick arrive exactly
    // at the given time and see the change.
    void tickInto(double time) {
        clock.setServerTime(time - 1);
        loop.advance(1000);
    }

    /// Half a second in, so that each further second holds exactly one tick.
    void start() {
        clock.startTime();
        loop.advance(500);
    }

    GameTimer& clock = facade.proxy<GameTimer>();
    Ref<EveryDayAcListObj> event = make<EveryDayAcListObj>();
    Ref<TimingAwardObj> award = make<TimingAwardObj>();
    const std::vector<AlertRequest>& alerts = record(ALERT_SHOW_VIEW);
};

TEST_F(GameTimerTest, StaminaComesBackUpToItsCapAndTheBuffCountsDown) {
    facade.proxy<StaticData>().getCoefObj("Restore_Stamina")->Param1 = 3;
    facade.proxy<StaticData>().setConfigValue("InitStamina", 100);
    const auto& gains = record(ROLE_UPDATE_STAMINA);
    RoleObj& player = logIn({{"Stamina", 98}});
    clock.setServerTime(1000);
    player.buff = Value::map({{"10200", 1005}});
    start();
    // Starting already works out the remaining buff time, 1005 - 1000, before the first whole
    // second has passed.
    EXPECT_EQ(player.doubleExpLastTime.get(), 5);

    loop.advance(3000);
    EXPECT_EQ(player.Stamina->Num.get(), 99);
    EXPECT_EQ(player.doubleExpLastTime.get(), 2);

    loop.advance(9000);
    // One point returns every 3 seconds, so 98 reaches the cap of 100 after 6. The remaining 6
    // seconds bring no further gain.
    EXPECT_EQ(gains, (std::vector{1, 1}));
    EXPECT_EQ(player.doubleExpLastTime.get(), 0);
    EXPECT_EQ(clock.serverTime(), 1012);
}

TEST_F(GameTimerTest, AnAwardIsClaimableInItsWindowUntilItIsTaken) {
    // The end minute belongs to the window, so 9:30:59 still counts for an end of "9:30". The tick
    // to 9:31:00 closes it, and NO then replaces even RECEIVE.
    clock.setServerTime(sundayAt(9, 30, 59));
    logIn();
    EXPECT_EQ(award->state.get(), TimingAwardObj::YES);
    updateDay({{"24", Value::map({{"4", 1}})}});
    EXPECT_EQ(award->state.get(), TimingAwardObj::RECEIVE);
    start();
    loop.advance(1000);
    EXPECT_EQ(award->state.get(), TimingAwardObj::NO);
}

TEST_F(GameTimerTest, EachWindowOfAnEventInvitesOnce) {
    logIn({{"Exp", expOf(5)}});
    start();
    const std::pair<double, bool> moments[] = {
        {sundayAt(11, 59, 59), false}, {sundayAt(12, 0), true}, {sundayAt(13, 0, 59), true},
        {sundayAt(13, 1), false},      {sundayAt(23, 0), true}, {sundayAt(24, 0), false},
    };
    for (const auto& [time, isOpen] : moments) {
        tickInto(time);
        EXPECT_EQ(event->isOpen.get(), isOpen) << time - sundayAt(0, 0);
    }
    // Four openings and closings give two alerts: 13:00:59 lies in the window that was already
    // announced at 12:00, and 23:00 begins another.
    ASSERT_EQ(alerts.size(), 2u);
    EXPECT_EQ(alerts[0].kind, AlertEvent::JOIN_EVERYDAYAC);
    EXPECT_EQ(alerts[0].activity, event);
    EXPECT_TRUE(alerts[0].text.starts_with("Boss Invasion"));
}

TEST_F(GameTimerTest, AnInvitationAtABadMomentIsDropped) {
    RoleObj& player = logIn({{"Exp", expOf(5)}});
    start();
    const std::function<void(bool)> hindrances[] = {
        [&](bool on) { player.IsCombating = on; },
        [&](bool on) { StaticObj::ISING = on; },
        [&](bool on) { event->Level = on ? 6 : 5; },
    };
    for (const auto& hinder : hindrances) {
        // Going back to 11:00 closes the event, so the next tick at 12:00 is a fresh opening for
        // each hindrance.
        tickInto(sundayAt(11, 0));
        hinder(true);
        tickInto(sundayAt(12, 0));
        hinder(false);
        // The hindrance is gone and the event is open, yet no invitation follows, since it is tied
        // to the tick of the opening.
        tickInto(sundayAt(12, 1));
        EXPECT_TRUE(event->isOpen);
    }
    EXPECT_TRUE(alerts.empty());
}

TEST_F(GameTimerTest, ALogoutStopsTheClockWithOrWithoutARole) {
    // Clearing must also work before any login, when there is no role to reset.
    clock.removeAll();
    logIn();
    std::vector<double> checks;
    Owner activities;
    activities.listen(clock, GameTimer::CHECK_ACTIVITIES, [&](double time) { checks.push_back(time); });
    start();
    loop.advance(1000);
    clock.removeAll();
    loop.advance(2000);
    // The 0 comes from startTime itself and the 1 from the first tick. The two seconds after
    // removeAll add nothing.
    EXPECT_EQ(checks, (std::vector<double>{0, 1}));
    EXPECT_EQ(clock.serverTime(), 0);
}

}  // namespace
}  // namespace velmor::model
