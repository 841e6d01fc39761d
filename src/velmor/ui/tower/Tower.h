#pragma once

#include "velmor/module/tower/TowerObj.h"
#include "velmor/module/tower/TowerState.h"
#include "velmor/ui/base/VelmorScreen.h"

namespace velmor::model {
class RoleObj;
}

namespace velmor::ui {

class TowerInfo;
class TowerLevel;

struct TowerArgs {
    Ref<model::RoleObj> role;
    model::TowerState state;
    std::map<int, model::Dict<model::TowerObj>> floors;  ///< By floor and then by level.

    /// Null for a level that the table lacks.
    Ref<model::TowerObj> levelAt(int floor, int level) const;
};

/// The tower screen: the climb of one floor, and beside it the panel with that floor's figures.
class Tower : public VelmorScreen {
public:
    struct Sweep {
        int barrier_id = 0;  ///< The tower id of the first level.
        int maxCount = 0;
    };

    static constexpr char kDoorAtlas[] = "Skill_9998_sj";

    /// Carries the tower id.
    static constexpr EventType<int> COMBAT{"combat"};
    static constexpr EventType<int> ASK_RESET_FLOOR{"askResetFloor"};
    static constexpr EventType<Sweep> WIPE_OUT{"wipeOut"};

    void initData(const TowerArgs& args);

    /// The shown floor begins anew.
    void resetFloor();
    /// A sweep run has won the next level.
    void nextLevel();
    /// Walks the token to the level that the player has entered.
    void moveLevel(Callback<> onArrival);

protected:
    void initialize() override;

private:
    Ref<Control> createFloorButton();
    Ref<Control> createClimb();
    Ref<Control> createPanel();
    void addHelpButton();
    void openFloorPicker();
    void changeFloor(int floor);
    void showFloor();
    void onLevelReached(int level);
    /// The levels cleared on the shown floor.
    int& progress();

    /// The floor that the player changed to last, or 0. It outlasts the screen and the role.
    static inline int towerFloor = 0;

    Ref<TowerArgs> tower_;  ///< Shared with the climb and the panel.
    int currFloor_ = 1;
    Ref<TowerLevel> climb_;
    Ref<TowerInfo> info_;
};

}  // namespace velmor::ui
