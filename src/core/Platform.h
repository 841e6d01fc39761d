#pragma once

#include "platform/value/Ref.h"

namespace velmor {

/// Game code uses the platform's names unqualified.
using namespace platform;

}  // namespace velmor
