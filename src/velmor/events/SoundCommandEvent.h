#pragma once

#include "core/sound/SoundEvent.h"
#include "platform/mvc/Notification.h"

namespace velmor {

enum class SoundType { sfx, music };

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
