#pragma once

#include "platform/value/Value.h"
#include "velmor/module/VelmorProxy.h"
#include "velmor/module/tower/TowerObj.h"
#include "velmor/module/tower/TowerState.h"

namespace velmor::model {

/// The tower's levels. The player's progress is not kept here: each reply brings it.
class Tower : public VelmorProxy {
public:
    static constexpr std::string_view NAME = "Tower";
    static constexpr int kFloors = 8;

    void reset(std::string_view table, const Definitions& definitions);

    /// By tower id.
    const Dict<TowerObj>& getTowerList() const { return levels_; }
    /// By floor and then by level, both from 1.
    const std::map<int, Dict<TowerObj>>& getTowerFloorDict() const { return floors_; }
    /// In diamonds, floor 1 first.
    static std::vector<int> getTowerResetMoney();

    /// The level of an id within its floor, and the floor of the id after it.
    static int getLevel(int id);
    static int getFloor(int id);
    /// Reads a reply's `towerInfo`.
    static TowerState stateOf(const Value& towerInfo);

private:
    Dict<TowerObj> levels_;
    std::map<int, Dict<TowerObj>> floors_;
};

}  // namespace velmor::model
