/*
 * Mediates the activity list, whose task details are asked for only when the view wants them.
 */
#pragma once

#include "velmor/mediator/base/SingleMediator.h"
#include "velmor/ui/activity/ActiviyList.h"

namespace velmor {

class ActivityListMediator : public MediatorOf<ui::ActiviyList> {
public:
    using MediatorOf::MediatorOf;

protected:
    void onRegister() override;

private:
    void askForTasks(int activityId);
};

}  // namespace velmor
