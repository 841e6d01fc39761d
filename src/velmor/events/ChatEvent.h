#pragma once

#include "core/Platform.h"
#include "platform/mvc/Notification.h"

namespace velmor {

namespace model {
class ChatObj;
}

/// A line has arrived, of whatever type.
inline constexpr Topic<Ref<model::ChatObj>> SHOW_CHAT_CONTENT{"SHOW_CHAT_CONTENT"};

}  // namespace velmor
