/*
 * Declares the mediator of `ui::Tower`, which wires both directions in `onRegister`.
 */
#pragma once

#include "velmor/mediator/base/SingleMediator.h"
#include "velmor/ui/tower/Tower.h"

namespace velmor {

class TowerMediator : public MediatorOf<ui::Tower> {
public:
    using MediatorOf::MediatorOf;

protected:
    void onRegister() override;
};

}  // namespace velmor
