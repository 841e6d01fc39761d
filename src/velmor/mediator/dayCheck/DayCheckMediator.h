/*
 * Binds the ui::DayCheck view to its claim and VIP handlers in onRegister.
 */
#pragma once

#include "velmor/mediator/base/SingleMediator.h"
#include "velmor/ui/dayCheck/DayCheck.h"

namespace velmor {

class DayCheckMediator : public MediatorOf<ui::DayCheck> {
public:
    using MediatorOf::MediatorOf;

protected:
    void onRegister() override;
};

}  // namespace velmor
