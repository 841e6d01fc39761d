#pragma once

#include "core/sound/SoundEvent.h"
#include "platform/mvc/Notification.h"

namespace velmor {

enum class SoundType { sfx, music };

/// The name under which the device remembers that volume.
constexpr const char* volumeCookie(SoundType type) {
    return type == SoundType::music ? "music_vol" : "sfx_vol";
}

struct SoundVolume {
    SoundType type = SoundType::sfx;
    double vol = 0;  ///< From 0 to 1.
};

inline constexpr Topic<SfxRequest> PLAY_SFX{"PlaySfxCommand"};
inline constexpr Topic<MusicRequest> PLAY_MUSIC{"PlayMusicCommand"};
/// With the name under which the sound was started.
inline constexpr Topic<std::string> STOP_SFX{"StopSfxCommand"};
inline constexpr Topic<std::string> STOP_MUSIC{"StopMusicCommand"};
inline constexpr Topic<SoundVolume> SOUND_VOL{"SoundVolCommand"};

}  // namespace velmor
