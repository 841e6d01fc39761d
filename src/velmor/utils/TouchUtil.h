#pragma once

#include "core/Platform.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Touch.h"

namespace velmor {

/// Runs the handler whenever a touch that began on the object ends, wherever that is.
inline void onTouchEnd(DisplayObject& object, Callback<> handler) {
    object.listen(object, TOUCH, [handler = std::move(handler)](const Touch& touch) {
        if (touch.phase == TouchPhase::Ended) handler();
    });
}

}  // namespace velmor
