/*
 * Binds the ui::WorldBoss view to its fight, refresh, inspire and cooldown handlers.
 */
#pragma once

#include "velmor/mediator/base/SingleMediator.h"
#include "velmor/ui/everyDayAc/worldBoss/WorldBoss.h"

namespace velmor {

class WorldBossMediator : public MediatorOf<ui::WorldBoss> {
public:
    using MediatorOf::MediatorOf;

protected:
    void onRegister() override;
};

}  // namespace velmor
