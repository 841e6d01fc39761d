/*
 * Sends a fault's text up from the current stage; without a stage the text is dropped.
 */
#include "core/resource/FlashError.h"

#include "platform/display/Stage.h"

namespace velmor {

void raiseFlashError(const std::string& text) {
    if (platform::Stage* stage = platform::Stage::current()) stage->bubble(FLASH_ERROR, text);
}

}  // namespace velmor
