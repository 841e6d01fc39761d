/*
 * Advances the server's time by one a tick and derives from it the double-experience countdown,
 * the state of the timed awards and which events are open. A player record must be set before the
 * clock can start; starting makes one pass at once, so views don't wait a second for their first
 * figures. Each tick moves the time, restores stamina and repeats that pass, which ends by
 * announcing the time. A change to the taken awards refreshes their states between ticks.
 */
#include "velmor/module/gameTime/GameTimer.h"

#include <algorithm>

#include "core/text/Langage.h"
#include "velmor/Config.h"
#include "velmor/events/AlertEvent.h"
#include "velmor/events/NotificationEvent.h"
#include "velmor/module/item/ItemID.h"
#include "velmor/module/role/RoleObj.h"
#include "velmor/module/staticData/CoefObj.h"
#include "velmor/module/staticData/EveryDayAcListObj.h"
#include "velmor/module/staticData/StaticObj.h"
#include "velmor/module/staticData/TimingAwardObj.h"
#include "velmor/module/user/DayObj.h"

namespace velmor::model {
namespace {

constexpr double kTickMilliseconds = 1000;
constexpr int kTextEventOpened = 3673;

}  // namespace

void GameTimer::reset(Rows<TimingAwardObj> timedAwards, Rows<EveryDayAcListObj> timedEvents) {
    timedAwards_ = std::move(timedAwards);
    timedEvents_ = std::move(timedEvents);
    dispatch(CHECK_ACTIVITIES, serverTime_);
}

void GameTimer::removeAll() {
    // The timer goes first, because a tick uses `player_` without a check.
    stopTime();
    serverTime_ = 0;
    takenAwardsWatch_.cancel();
    player_ = nullptr;
}

void GameTimer::setPlayerRoleObj(const Ref<RoleObj>& player) {
    player_ = player;
    // Ends the watch on the previous record's counters before the handle passes to the new one.
    takenAwardsWatch_.cancel();
    takenAwardsWatch_ = watch(player->dayObj->timingGift, &GameTimer::updateTimedAwards);
    updateCountdown();
    updateTimedAwards();
}

void GameTimer::startTime() {
    if (!player_) return;
    // A second start would otherwise leave two timers running, and the time would advance twice a
    // second.
    stopTime();
    ticks_ = 0;
    timer_ = every(kTickMilliseconds, &GameTimer::tick);
    followTime();
}

void GameTimer::tick() {
    ++ticks_;
    ++serverTime_;
    restoreStamina();
    followTime();
}

void GameTimer::followTime() {
    updateCountdown();
    updateTimedAwards();
    updateTimedEvents();
    dispatch(CHECK_ACTIVITIES, serverTime_);
}

/// Only a forecast, counted from the clock's start: the next role section brings the server's figure.
void GameTimer::restoreStamina() {
    const Ref<CoefObj> restore = Config::getCoefConfig("Restore_Stamina");
    // `Param1` is the interval in ticks and `Param2` the amount: with 300 and 1, ticks 300 and 600
    // each add 1. An interval of 0 has to be turned away before the remainder is taken, as that
    // would divide by zero.
    if (!restore || restore->Param1 == 0 || ticks_ % restore->Param1 != 0) return;
    // Stamina at or above this amount is left as it is, neither raised nor cut.
    if (player_->Stamina->Num >= Config::getGameConfig("InitStamina")) return;
    player_->Stamina->Num += restore->Param2;
    send(ROLE_UPDATE_STAMINA, restore->Param2);
}

void GameTimer::updateCountdown() {
    const Value& endTime = player_->buff[ItemID::DoubleExp];
    // An end time of 1000 at server time 940 leaves 60 seconds; one that has passed, or is just
    // reached, gives 0 and never a negative count.
    player_->doubleExpLastTime = endTime.asNumber() > serverTime_ ? toInt(endTime.asNumber() - serverTime_) : 0;
}

void GameTimer::updateTimedAwards() {
    const int now = DayTime::at(serverTime_).time;
    for (const auto& award : timedAwards_) {
        const bool isTaken = player_->dayObj->timingGift.get()[award->BaseId].isTrue();
        if (DayWindow::parse(award->Begin, award->End).holds(now)) {
            award->state = isTaken ? TimingAwardObj::RECEIVE : TimingAwardObj::YES;
        } else {
            // Outside its window an award reads NO even when it has been taken.
            award->state = TimingAwardObj::NO;
        }
    }
}

void GameTimer::updateTimedEvents() {
    const DayTime now = DayTime::at(serverTime_);
    for (const auto& event : timedEvents_) {
        const bool isOpen = std::ranges::any_of(event->windowsOn(now.weekday),
                                                [&](const DayWindow& window) { return window.holds(now.time); });
        // Compared with the flag from the previous pass, so the invitation goes out when the event
        // opens and not every second. The flag is stored even when the invitation is dropped, so
        // later ticks don't try again.
        if (isOpen && !event->isOpen) inviteTo(event);
        event->isOpen = isOpen;
    }
}

/// An invitation that comes at a bad moment is dropped, not put off.
void GameTimer::inviteTo(const Ref<EveryDayAcListObj>& event) const {
    if (player_->IsCombating || StaticObj::ISING || player_->Level < event->Level) return;
    showAlert({.kind = AlertEvent::JOIN_EVERYDAYAC, .text = tr(kTextEventOpened, tr(event->Name)), .activity = event});
}

}  // namespace velmor::model
