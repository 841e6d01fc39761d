/*
 * Declares the mediator of `ui::Register_User`, which hooks up its events in `onRegister`.
 */
#pragma once

#include "velmor/mediator/base/SingleMediator.h"
#include "velmor/ui/register/Register_User.h"

namespace velmor {

class RegisterUserMediator : public MediatorOf<ui::Register_User> {
public:
    using MediatorOf::MediatorOf;

protected:
    void onRegister() override;
};

}  // namespace velmor
