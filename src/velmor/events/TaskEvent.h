#pragma once

#include "core/Platform.h"
#include "platform/mvc/Notification.h"
#include "platform/value/Value.h"

namespace velmor {

/// With the `initQuest` of the role login.
inline constexpr Topic<Value> INIT_TASK_LIST{"InitTaskListCommand"};

}  // namespace velmor
