/*
 * Declares the mediator of `ui::NxLogin`, with the wiring of its events in `onRegister`.
 */
#pragma once

#include "velmor/mediator/base/SingleMediator.h"
#include "velmor/ui/login/NxLogin.h"

namespace velmor {

class NxLoginMediator : public MediatorOf<ui::NxLogin> {
public:
    using MediatorOf::MediatorOf;

protected:
    void onRegister() override;
};

}  // namespace velmor
