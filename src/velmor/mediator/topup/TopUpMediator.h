/*
 * Declares the mediator of `ui::TopUp`, with its events wired in `onRegister`.
 */
#pragma once

#include "velmor/mediator/base/SingleMediator.h"
#include "velmor/ui/topup/TopUp.h"

namespace velmor {

class TopUpMediator : public MediatorOf<ui::TopUp> {
public:
    using MediatorOf::MediatorOf;

protected:
    void onRegister() override;
};

}  // namespace velmor
