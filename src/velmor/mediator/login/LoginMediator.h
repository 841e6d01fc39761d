/*
 * Declares the mediator of `ui::LoginList`, which inherits its constructors and overrides
 * `onRegister`.
 */
#pragma once

#include "velmor/mediator/base/SingleMediator.h"
#include "velmor/ui/login/LoginList.h"

namespace velmor {

class LoginMediator : public MediatorOf<ui::LoginList> {
public:
    using MediatorOf::MediatorOf;

protected:
    void onRegister() override;
};

}  // namespace velmor
