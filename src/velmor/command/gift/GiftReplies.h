#pragma once

#include "core/Platform.h"
#include "platform/value/Value.h"

namespace velmor {

/// Floats the stamina that an award has brought, if any.
void floatStamina(int gained);

/// For a reply that names a gift by `giftId`: floats the gift's stamina and shows what it holds.
void receiveGift(const Value& reply);

}  // namespace velmor
