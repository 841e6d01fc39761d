/*
 * Binds the ui::Email view to its mail requests and their replies in onRegister.
 */
#pragma once

#include "velmor/mediator/base/SingleMediator.h"
#include "velmor/ui/email/Email.h"

namespace velmor {

class EmailMediator : public MediatorOf<ui::Email> {
public:
    using MediatorOf::MediatorOf;

protected:
    void onRegister() override;
};

}  // namespace velmor
