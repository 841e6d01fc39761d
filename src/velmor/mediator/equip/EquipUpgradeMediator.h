/*
 * Binds the ui::EquipUpgrade view to its upgrade request and the finishing notification.
 */
#pragma once

#include "velmor/mediator/base/SingleMediator.h"
#include "velmor/ui/equipUpgrade/EquipUpgrade.h"

namespace velmor {

class EquipUpgradeMediator : public MediatorOf<ui::EquipUpgrade> {
public:
    using MediatorOf::MediatorOf;

protected:
    void onRegister() override;
};

}  // namespace velmor
