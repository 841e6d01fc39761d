/*
 * Supplies the sweep loop with the stamina cost of a campaign level and the number of runs.
 */
#include "velmor/module/wipeOut/WipeOutBarrier.h"

#include <algorithm>

#include "platform/value/Number.h"
#include "velmor/module/barrier/LevelObj.h"

namespace velmor::model {

void WipeOutBarrier::reset(int id, Ref<RoleObj> role, LevelLookup getLevelObj) {
    WipeOutBase::reset(id, std::move(role));
    getLevelObj_ = std::move(getLevelObj);
}

void WipeOutBarrier::startWipeOut(int count) {
    wipeOutObj()->count = 1;
    // With 60 stamina and a cost of 6, a count of 0 becomes 10 runs. The floor of 1 prevents a
    // division by zero for a free or unknown level.
    start(count != 0 ? count : toInt(stamina() / std::max(costOf(id()), 1)));
}

int WipeOutBarrier::costOf(int id) const {
    const auto level = getLevelObj_(id);
    return level ? level->Stamina : 0;
}

}  // namespace velmor::model
