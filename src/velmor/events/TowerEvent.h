#pragma once

#include "platform/mvc/Notification.h"
#include "velmor/module/ConfigTable.h"
#include "velmor/module/net/Protocol_AMF.h"
#include "velmor/module/tower/TowerState.h"

namespace velmor {

namespace model {
class RoleObj;
class TowerObj;
}  // namespace model

struct TowerReset {
    Ref<model::RoleObj> roleObj;
    model::TowerState state;
    int totalLevel = 0;  ///< Of a floor.
    const model::Dict<model::TowerObj>& towerList;
};

inline constexpr Topic<TowerReset> TOWER_RESET_FLOOR{"TOWER_RESET_FLOOR"};
/// A tower fight is ready: the screen walks its token to the level, and then calls this to begin it.
inline constexpr Topic<Callback<>> TOWER_MOVE_LEVEL{"TOWER_MOVE_LEVEL"};

// The replies of the tower methods.
inline constexpr Topic<model::TowerState> TOWER_INFO{Protocol_AMF::getTowerInfo};
inline constexpr Topic<model::TowerState> TOWER_WAS_RESET{Protocol_AMF::resetTower};

}  // namespace velmor
