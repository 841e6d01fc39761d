/*
 * Derives from maxId the floor of the record and how far each floor may be swept.
 */
#include "velmor/module/tower/TowerState.h"

#include <algorithm>

#include "velmor/Config.h"

namespace velmor::model {

int TowerState::recordFloor() const {
    // An id of 50 still gives floor 1, and 51 gives floor 2. The lower bound keeps an id of 0 on
    // floor 1.
    return std::max(maxId - 1, 0) / Config::TrainTotalLevel + 1;
}

int TowerState::sweepLimit(int floor) const {
    // With maxId 120, floors 1 and 2 give 50, floor 3 gives 20 and floor 4 gives 0.
    return std::clamp(maxId - Config::TrainTotalLevel * (floor - 1), 0, Config::TrainTotalLevel);
}

}  // namespace velmor::model
