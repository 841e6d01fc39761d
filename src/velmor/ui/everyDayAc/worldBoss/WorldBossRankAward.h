#pragma once

#include "velmor/module/worldBoss/WorldBossObj.h"
#include "velmor/ui/base/PagePopup.h"

namespace velmor::ui {

/// The final ranking and its awards, once the world boss has fallen.
class WorldBossRankAward : public PagePopup {
public:
    explicit WorldBossRankAward(Ref<model::WorldBossObj> boss);

private:
    void initContent() override;

    Ref<model::WorldBossObj> boss_;
};

}  // namespace velmor::ui
