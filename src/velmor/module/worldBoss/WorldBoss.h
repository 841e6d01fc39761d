#pragma once

#include "platform/value/Value.h"
#include "velmor/module/VelmorProxy.h"
#include "velmor/module/worldBoss/WorldBossAwardObj.h"
#include "velmor/module/worldBoss/WorldBossObj.h"

namespace velmor::model {

class EveryDayAcListObj;

/// The boss that all the players of a server fight together. Its state outlives a logout.
class WorldBoss : public VelmorProxy {
public:
    static constexpr std::string_view NAME = "WorldBoss";

    void reset(std::string_view table, const Definitions& definitions);

    const Ref<WorldBossObj>& getWorldBossObj() const { return state_; }
    /// Takes a "boss.info" reply in. `serverTime` is in seconds.
    void update(const Value& reply, double serverTime, const EveryDayAcListObj& eventRow);
    /// Raises the damage bonus by the step of that currency, "Gold" or "Money", up to its cap.
    void inspire(std::string_view currency);

    /// The length of the last fight in milliseconds, which lengthens the cooldown. During a fight, its start.
    int combatTime() const { return combatTime_; }
    void setCombatTime(int milliseconds) { combatTime_ = milliseconds; }

private:
    std::vector<CountItem> awardOf(int rank) const;
    void updateWindow(double serverTime, const EveryDayAcListObj& eventRow);
    void updateCooldown(double serverTime, int lastAttack);
    void updateRanking(const Value& topList);
    void updateCamps(const Value& campInfo);

    Ref<WorldBossObj> state_ = make<WorldBossObj>();
    Dict<WorldBossAwardObj> awards_;
    int combatTime_ = 0;
};

}  // namespace velmor::model
