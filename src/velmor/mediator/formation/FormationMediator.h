/*
 * Binds the ui::Formation view to its saving handlers and to announced seat moves.
 */
#pragma once

#include "velmor/mediator/base/SingleMediator.h"
#include "velmor/ui/formation/Formation.h"

namespace velmor {

class FormationMediator : public MediatorOf<ui::Formation> {
public:
    using MediatorOf::MediatorOf;

protected:
    void onRegister() override;
};

}  // namespace velmor
