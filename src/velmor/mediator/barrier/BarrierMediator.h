/*
 * Mediates the barrier view, passing on the level ids that its events carry.
 */
#pragma once

#include "velmor/mediator/base/SingleMediator.h"
#include "velmor/ui/barrier/Barrier.h"

namespace velmor {

class BarrierMediator : public MediatorOf<ui::Barrier> {
public:
    using MediatorOf::MediatorOf;

protected:
    void onRegister() override;
};

}  // namespace velmor
