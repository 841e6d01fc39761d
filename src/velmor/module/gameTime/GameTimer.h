#pragma once

#include "velmor/module/ConfigTable.h"
#include "velmor/module/IModule.h"

namespace velmor::model {

class EveryDayAcListObj;
class RoleObj;
class TimingAwardObj;

/// The server's time, set by every reply and advanced once a second while a role is logged in, and all that follows
/// from it: stamina, the double-experience countdown, and what is open now. Views watch those and keep no timers.
class GameTimer : public IModule {
public:
    static constexpr std::string_view NAME = "GameTimer";

    /// The last duty of `reset`, `startTime` and each tick, with the server's time: for the operator's activities.
    static constexpr EventType<double> CHECK_ACTIVITIES{"checkActivities"};

    void reset(Rows<TimingAwardObj> timedAwards, Rows<EveryDayAcListObj> timedEvents);
    void removeAll() override;

    const Ref<RoleObj>& playerRoleObj() const { return player_; }
    /// The record must have its day counters.
    void setPlayerRoleObj(const Ref<RoleObj>& player);

    /// Unix seconds; 0 after a logout.
    double serverTime() const { return serverTime_; }
    void setServerTime(double time) { serverTime_ = time; }

    /// Does nothing without a player record.
    void startTime();
    void stopTime() { timer_.cancel(); }

private:
    void tick();
    void followTime();
    void restoreStamina();
    void updateCountdown();
    void updateTimedAwards();
    void updateTimedEvents();
    void inviteTo(const Ref<EveryDayAcListObj>& event) const;

    Rows<TimingAwardObj> timedAwards_;
    Rows<EveryDayAcListObj> timedEvents_;
    Ref<RoleObj> player_;
    double serverTime_ = 0;
    int ticks_ = 0;
    Subscription timer_;
    Subscription takenAwardsWatch_;
};

}  // namespace velmor::model
