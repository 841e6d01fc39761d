/*
 * Declares the mediator of `ui::Register_Role`, which hooks up its events in `onRegister`.
 */
#pragma once

#include "velmor/mediator/base/SingleMediator.h"
#include "velmor/ui/register/Register_Role.h"

namespace velmor {

class RegisterRoleMediator : public MediatorOf<ui::Register_Role> {
public:
    using MediatorOf::MediatorOf;

protected:
    void onRegister() override;
};

}  // namespace velmor
