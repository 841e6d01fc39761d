/*
 * Mediates the altar view, whose events are hooked up when the mediator is registered.
 */
#pragma once

#include "velmor/mediator/base/SingleMediator.h"
#include "velmor/ui/altar/Altar.h"

namespace velmor {

class AltarMediator : public MediatorOf<ui::Altar> {
public:
    using MediatorOf::MediatorOf;

protected:
    void onRegister() override;
};

}  // namespace velmor
