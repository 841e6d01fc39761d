#pragma once

#include "platform/value/Value.h"
#include "velmor/module/VelmorProxy.h"
#include "velmor/module/barrier/BarrierObj.h"

namespace velmor::model {

class RoleObj;

/// The campaign: its levels and stages, and how far the player has come.
class Barrier : public VelmorProxy {
public:
    static constexpr std::string_view NAME = "barrier";

    void reset(std::string_view table, const Definitions& definitions);
    /// Makes new records, without any progress.
    void removeAll() override;

    const Rows<LevelObj>& getBarrierList() const { return levels_; }
    const Rows<BarrierObj>& getGeneralBarrierList() const { return normalStages_; }
    const Rows<BarrierObj>& getEliteBarrierList() const { return eliteStages_; }
    /// Null for an id that the table lacks.
    Ref<LevelObj> getLevelObj(int id) const { return lookUp(levelsById_, id); }

    void setLevelPassCount(int id, int clears);
    /// `played` maps level ids to today's fights.
    void updateEliteData(const Value& played);

    /// The normal stages open with this player's level from now on.
    void setPlayerRoleObj(const Ref<RoleObj>& player);
    void checkLevel(int level);

private:
    void readTable();
    void addLevel(const Ref<LevelObj>& level);
    void joinStage(const Ref<LevelObj>& level, Rows<BarrierObj>& stages);
    void countFirstClear(BarrierObj& stage);

    std::optional<std::string> table_;
    Definitions definitions_;
    Rows<LevelObj> levels_;
    Dict<LevelObj> levelsById_;
    Rows<BarrierObj> normalStages_;
    Rows<BarrierObj> eliteStages_;
    Dict<BarrierObj> stagesByInstance_;
    Subscription levelWatch_;
};

}  // namespace velmor::model
