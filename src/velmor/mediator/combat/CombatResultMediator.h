/*
 * Binds the ui::CombatResult view to its leave and show-card handlers in onRegister.
 */
#pragma once

#include "velmor/mediator/base/SingleMediator.h"
#include "velmor/ui/combat/CombatResult.h"

namespace velmor {

class CombatResultMediator : public MediatorOf<ui::CombatResult> {
public:
    using MediatorOf::MediatorOf;

protected:
    void onRegister() override;
};

}  // namespace velmor
