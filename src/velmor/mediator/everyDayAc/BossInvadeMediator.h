/*
 * Binds the ui::BossInvade view to the handler that starts its fight.
 */
#pragma once

#include "velmor/mediator/base/SingleMediator.h"
#include "velmor/ui/everyDayAc/bossInvade/BossInvade.h"

namespace velmor {

class BossInvadeMediator : public MediatorOf<ui::BossInvade> {
public:
    using MediatorOf::MediatorOf;

protected:
    void onRegister() override;
};

}  // namespace velmor
