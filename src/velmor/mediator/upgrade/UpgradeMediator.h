#pragma once

#include "velmor/mediator/base/SingleMediator.h"
#include "velmor/ui/upgrade/Upgrade.h"

namespace velmor {

/// Hears nothing. The tutorial waits for it to go.
class UpgradeMediator : public MediatorOf<ui::Upgrade> {
public:
    using MediatorOf::MediatorOf;
};

}  // namespace velmor
