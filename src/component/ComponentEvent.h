#pragma once

#include "core/Platform.h"
#include "platform/event/Event.h"
#include "platform/mvc/Notification.h"

namespace velmor {

/// Bubbles whenever the player uses a button, an image loader or a list row. The tutorial advances on it.
inline constexpr EventType<> BUTTON_TRIGGER{"button_trigger"};

/// Raised on the stage before a popup is shown, and after one has been closed.
inline constexpr EventType<> ADD_POPUP{"addPopUp"};
inline constexpr EventType<> REMOVE_POPUP{"removePopUp"};

/// Bubbles from a leaving screen or framed popup, with the notification that leads the player on.
inline constexpr EventType<Notification> SEND_BACK_ROUTE{"removePagePopupFromStage"};

}  // namespace velmor
