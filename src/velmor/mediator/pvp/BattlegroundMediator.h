/*
 * Declares the mediator of `ui::Battleground`, which sets up its listeners in `onRegister`.
 */
#pragma once

#include "velmor/mediator/base/SingleMediator.h"
#include "velmor/ui/battleground/Battleground.h"

namespace velmor {

class BattlegroundMediator : public MediatorOf<ui::Battleground> {
public:
    using MediatorOf::MediatorOf;

protected:
    void onRegister() override;
};

}  // namespace velmor
