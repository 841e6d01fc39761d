#pragma once

#include "component/layout/AnchorBox.h"

namespace velmor::model {
class TowerObj;
}

namespace velmor::ui {

class TowerPage;
struct TowerArgs;

/// The climb of one floor. It lets the player enter the next level, walks the token and turns the pages.
class TowerLevel : public AnchorBox {
public:
    /// Carry the level that the token has reached, and the floor behind the door.
    static constexpr EventType<int> CHANGE_LEVEL{"changeLevel"};
    static constexpr EventType<int> NEXT_FLOOR{"nextFloor"};

    explicit TowerLevel(Ref<const TowerArgs> tower);

    /// Shows that floor with `level` levels cleared, at once.
    void reset(int floor, int level);
    /// Goes back down to the foot of the floor.
    void resetFloor();
    /// Walks one level up, and calls back when all is still again.
    void moveLevel(Callback<> onArrival);
    /// The same for a sweep run. One that comes while the token moves waits its turn.
    void nextLevel();

private:
    void addPage();
    void chooseLevel(int level);
    void enterLevel(int level, const model::TowerObj& record);
    void arrive(const Callback<>& onArrival);
    void scrollUp(const Callback<>& onArrival);
    void scrollDown(Callback<> onArrival);
    void comeToRest(const Callback<>& onArrival);

    Ref<const TowerArgs> tower_;
    Ref<GSpriteUI> pages_;
    Ref<TowerPage> page_;
    int lifeNum_;       ///< Fights a day before one costs a life.
    int buyLifeMoney_;  ///< The price of a fight after them.
    int floor_ = 1;
    int currLevel_ = 0;
    bool isMoving_ = false;
    int waitingSteps_ = 0;
};

}  // namespace velmor::ui
