/*
 * Declares the mediator of `ui::VIP`, which wires its one event in `onRegister`.
 */
#pragma once

#include "velmor/mediator/base/SingleMediator.h"
#include "velmor/ui/vip/VIP.h"

namespace velmor {

class VipMediator : public MediatorOf<ui::VIP> {
public:
    using MediatorOf::MediatorOf;

protected:
    void onRegister() override;
};

}  // namespace velmor
