#pragma once

#include <string>

#include "core/Platform.h"
#include "platform/event/Event.h"

namespace platform {
class Sound;
}

namespace velmor {

/// A request without a sound does nothing.
struct SfxRequest {
    std::string name;
    Ref<Sound> sfx;
    bool isLoop = false;
};

/// Music always loops.
struct MusicRequest {
    std::string name;
    Ref<Sound> music;
};

/// Views bubble these, and the game manager passes them on to the sound commands. A stop carries the sound's name.
namespace SoundEvent {
inline constexpr EventType<SfxRequest> PlaySfx{"playSfx"};
inline constexpr EventType<std::string> StopSfx{"stopSfx"};
inline constexpr EventType<MusicRequest> PlayMusic{"playMusic"};
inline constexpr EventType<std::string> StopMusic{"StopMusic"};
}  // namespace SoundEvent

}  // namespace velmor
