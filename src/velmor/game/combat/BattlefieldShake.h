#pragma once

#include "core/Platform.h"

namespace platform {
class DisplayObject;
}

namespace velmor::game {

/// The jolt of an area skill or a fatal blow. Ignored while another shake runs.
void shakeBattlefield(DisplayObject& battlefield);

}  // namespace velmor::game
