#pragma once

#include <string>
#include <vector>

#include "core/Platform.h"
#include "platform/event/Owner.h"

namespace platform {
class Sound;
class SoundChannel;
}  // namespace platform

namespace velmor {

/// Plays sounds under names, all at one volume. There is one for effects and one for music.
class GSound : public Owner {
public:
    explicit GSound(double vol) : vol_(vol) {}

    /// A looping sound starts again at each end until it is stopped. The name now means this channel; an earlier one of
    /// that name plays on. Null when no channel is free.
    Ref<SoundChannel> playSound(const std::string& name, const Ref<Sound>& sound, bool isLoop);
    /// Stops the newest channel of that name, which is then dropped; an older one of the name is the next to be
    /// stopped. The channel that was stopped, or null when the name means none.
    Ref<SoundChannel> stopSound(const std::string& name);

    /// From 0 to 1. At 0 the channels play on, unheard.
    double vol() const { return vol_; }
    void setVol(double vol);

    /// The names of the channels that are playing, oldest first.
    std::vector<std::string> playing() const;

private:
    struct Channel {
        std::string name;
        Ref<SoundChannel> ls;
        Ref<Sound> so;
        bool isLoop = false;
    };

    void onChannelEnd(Event& event);

    std::vector<Channel> channels_;
    double vol_;
};

}  // namespace velmor
