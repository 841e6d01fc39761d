#pragma once

#include <string>

#include "platform/event/Event.h"

namespace velmor {

/// A bubbling event with the text of a fault that the run survives. The game manager reports it to the server.
inline constexpr platform::EventType<std::string> FLASH_ERROR{"flashError"};

/// Raises `FLASH_ERROR` on the stage, for code that has no view.
void raiseFlashError(const std::string& text);

}  // namespace velmor
