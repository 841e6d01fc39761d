#pragma once

#include <map>
#include <vector>

namespace velmor::model {

struct FloorProgress {
    int floor = 0;
    int level = 0;  ///< The levels cleared since its last reset, 0 to 50.
};

/// How far the player has climbed, as one reply tells it.
struct TowerState {
    int maxId = 0;     ///< The highest tower id ever cleared.
    int maxFloor = 1;  ///< The highest floor open.
    int maxLevel = 0;  ///< The level of `maxId` within its own floor.
    int currFloor = 1;
    std::map<int, FloorProgress> towerArr;  ///< By floor, from 1.
    std::vector<int> towerMoenyArr;         ///< The reset prices, floor 1 first.

    /// The floor that holds `maxId`. It lies below `maxFloor` while nothing of that floor has been cleared.
    int recordFloor() const;
    /// The highest level of a floor that has ever been cleared, and so may be swept: 0 to 50.
    int sweepLimit(int floor) const;
};

}  // namespace velmor::model
