#pragma once

#include "velmor/mediator/task/QuestMediator.h"
#include "velmor/ui/task/WeekActivity.h"

namespace velmor {

using WeekMediator = QuestMediator<ui::WeekActivity>;

}  // namespace velmor
