#pragma once

#include "velmor/mediator/base/SingleMediator.h"
#include "velmor/ui/task/WeekActivity.h"

namespace velmor {

class WeekMediator : public MediatorOf<ui::WeekActivity> {
public:
    using MediatorOf::MediatorOf;

protected:
    void onRegister() override;
};

}  // namespace velmor
