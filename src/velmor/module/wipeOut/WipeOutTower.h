#pragma once

#include "velmor/module/tower/TowerObj.h"
#include "velmor/module/wipeOut/WipeOutBase.h"

namespace velmor::model {

/// Climbs the tower a level a run. A later start goes on where the last one stopped.
class WipeOutTower : public WipeOutBase {
public:
    WipeOutTower() : WipeOutBase(kTower) {}

    /// `levels` must outlive the sweep.
    void reset(int id, Ref<RoleObj> role, const Dict<TowerObj>& levels);
    /// `count` is the number of levels from the first one on, those swept already included.
    void startWipeOut(int count) override;

private:
    int costOf(int id) const override;
    int idAfter(int id) const override { return id + 1; }

    const Dict<TowerObj>* levels_ = nullptr;
};

}  // namespace velmor::model
