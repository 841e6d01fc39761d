/*
 * Converts a touch's stage position, and its step since the previous one, into a display object's
 * own coordinates.
 */
#include "platform/display/Touch.h"

#include "platform/display/DisplayObject.h"

namespace platform {

Point Touch::locationIn(const DisplayObject& space) const {
    return space.globalToLocal(position);
}

Point Touch::movementIn(const DisplayObject& space) const {
    return space.globalToLocal(position) - space.globalToLocal(previousPosition);
}

}  // namespace platform
