/*
 * Declares the mediator of `ui::Arena`, which wires its events in `onRegister`.
 */
#pragma once

#include "velmor/mediator/base/SingleMediator.h"
#include "velmor/ui/arena/Arena.h"

namespace velmor {

class ArenaMediator : public MediatorOf<ui::Arena> {
public:
    using MediatorOf::MediatorOf;

protected:
    void onRegister() override;
};

}  // namespace velmor
