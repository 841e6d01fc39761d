#pragma once

#include "velmor/mediator/base/SingleMediator.h"
#include "velmor/ui/combat/Combat.h"

namespace velmor {

/// Lives through all the waves of a fight, until the return route replaces the screen.
class CombatMediator : public MediatorOf<ui::Combat> {
public:
    using MediatorOf::MediatorOf;

protected:
    void onRegister() override;

private:
    void hearOverlay();
    void returnToHallIfStranded();
};

}  // namespace velmor
