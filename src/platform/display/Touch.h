#pragma once

#include "platform/display/Geometry.h"
#include "platform/event/Event.h"

namespace platform {

class DisplayObject;

/// `Cancelled` ends a touch that a scroller has taken over or the system has withdrawn: nothing may trigger on it.
enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// One step of the one pointer. A touch stays with the object that it began on.
struct Touch {
    TouchPhase phase = TouchPhase::Began;
    DisplayObject* target = nullptr;
    Point position;  ///< On the stage.
    Point previousPosition;
    double time = 0;  ///< The loop's, in milliseconds.

    Point locationIn(const DisplayObject& space) const;
    Point movementIn(const DisplayObject& space) const;
};

/// Bubbles from the touched object.
inline constexpr EventType<Touch> TOUCH{"touch"};

}  // namespace platform
