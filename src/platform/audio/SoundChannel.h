#pragma once

#include <optional>

#include "platform/event/EventDispatcher.h"
#include "platform/value/Ref.h"

namespace platform {

class Mixer;
class Sound;

/// The channel has played to its end; one that was stopped never raises it.
inline constexpr EventType<> SOUND_COMPLETE{"soundComplete"};

/// One playing of a sound, made by `Sound::play`. Its end comes by the loop's clock, not the device's, so a run on a
/// virtual clock sees the same events as a real one.
class SoundChannel : public EventDispatcher, public std::enable_shared_from_this<SoundChannel> {
public:
    SoundChannel(Ref<Sound> sound, Mixer& mixer, int voice, double volume, double milliseconds);
    ~SoundChannel() override;

    bool isPlaying() const { return voice_.has_value(); }
    /// From 0, silent, to 1.
    double volume() const { return volume_; }
    void setVolume(double volume);
    void stop();

private:
    void finish();

    Ref<Sound> sound_;  // keeps the samples and the mixer
    Mixer& mixer_;
    std::optional<int> voice_;
    double volume_;
    Subscription endTimer_;
};

}  // namespace platform
