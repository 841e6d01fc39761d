/*
 * Supplies the sweep loop with tower costs and keeps the run count across starts.
 */
#include "velmor/module/wipeOut/WipeOutTower.h"

namespace velmor::model {

void WipeOutTower::reset(int id, Ref<RoleObj> role, const Dict<TowerObj>& levels) {
    WipeOutBase::reset(id, std::move(role));
    levels_ = &levels;
    wipeOutObj()->count = 1;
}

void WipeOutTower::startWipeOut(int count) {
    // After three levels the count is 4, so asking for 3 does nothing, while asking for 5 sweeps
    // two more.
    if (wipeOutObj()->count <= count) start(count);
}

int WipeOutTower::costOf(int id) const {
    const auto level = lookUp(*levels_, id);
    return level ? level->Stamina : 0;
}

}  // namespace velmor::model
