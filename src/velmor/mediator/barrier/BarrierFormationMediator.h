/*
 * Mediates the formation popup shown before a fight, in two steps: savePositions sends, and
 * startFight runs on the reply.
 */
#pragma once

#include "velmor/mediator/base/SingleMediator.h"
#include "velmor/ui/barrierFormation/BarrierFormation.h"

namespace velmor {

class BarrierFormationMediator : public MediatorOf<ui::BarrierFormation> {
public:
    using MediatorOf::MediatorOf;

protected:
    void onRegister() override;

private:
    void savePositions(const Value& positions);
    void startFight();
};

}  // namespace velmor
