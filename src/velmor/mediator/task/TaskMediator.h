#pragma once

#include "velmor/mediator/task/QuestMediator.h"
#include "velmor/ui/task/Task.h"

namespace velmor {

using TaskMediator = QuestMediator<ui::Task>;

}  // namespace velmor
