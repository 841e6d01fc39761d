#pragma once

#include "velmor/mediator/base/SingleMediator.h"
#include "velmor/ui/task/Task.h"

namespace velmor {

class TaskMediator : public MediatorOf<ui::Task> {
public:
    using MediatorOf::MediatorOf;

protected:
    void onRegister() override;
};

}  // namespace velmor
