/*
 * Declares the mediator of `ui::Pancratium`, which overrides `onRegister` to wire its events.
 */
#pragma once

#include "velmor/mediator/base/SingleMediator.h"
#include "velmor/ui/pancratium/Pancratium.h"

namespace velmor {

class PancratiumMediator : public MediatorOf<ui::Pancratium> {
public:
    using MediatorOf::MediatorOf;

protected:
    void onRegister() override;
};

}  // namespace velmor
