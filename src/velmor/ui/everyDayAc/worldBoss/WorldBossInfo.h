#pragma once

#include "component/ComponentFactory.h"
#include "component/layout/AnchorBox.h"
#include "velmor/module/worldBoss/WorldBossObj.h"

namespace velmor::ui {

/// The panel of the live damage ranking, with the player's own damage and rank.
class WorldBossInfo : public AnchorBox {
public:
    WorldBossInfo();

    void updateData(const model::WorldBossObj& boss);

private:
    Ref<GList<model::WorldBossRoleObj>> ranking_;
    Ref<GLabel> myHarm_;
    Ref<GLabel> myRank_;
};

}  // namespace velmor::ui
