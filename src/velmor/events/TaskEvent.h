#pragma once

#include "core/Platform.h"
#include "platform/mvc/Notification.h"
#include "platform/value/Value.h"

namespace velmor {

namespace model {
class TaskData;
}

/// With the `initQuest` of the role login.
inline constexpr Topic<Value> INIT_TASK_LIST{"InitTaskListCommand"};
/// A quest has joined or left a list. Progress is not announced: watch the quest.
inline constexpr Topic<Ref<model::TaskData>> TASK_UPDATE_DATA{"TASK_UPDATE_DATA"};

}  // namespace velmor
