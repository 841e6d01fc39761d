#pragma once

#include "platform/event/Event.h"

namespace velmor {

class Loader;

struct LoadProgress {
    double loadedBytes = 0;
    double totalBytes = 0;
};

/// The events of a `Loader` and of a `LoadList`.
namespace LoadEvent {

inline constexpr platform::EventType<LoadProgress> LOAD_PROCESS{"load_process"};
inline constexpr platform::EventType<> LOAD_COMPLETE{"load_complete"};
inline constexpr platform::EventType<> LOAD_ERROR{"load_error"};
/// The content of that loader can be used; its completion follows.
inline constexpr platform::EventType<Loader*> LOAD_INIT{"load_init"};
inline constexpr platform::EventType<> LOAD_ITEM{"load_item"};
inline constexpr platform::EventType<> LOAD_PAGE{"load_page"};

}  // namespace LoadEvent
}  // namespace velmor
