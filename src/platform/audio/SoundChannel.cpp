/*
 * Holds a mixer voice for one playing and gives it back on `stop`, when the time is up, or when
 * the channel is destroyed.
 */
#include "platform/audio/SoundChannel.h"

#include <algorithm>

#include "platform/audio/Mixer.h"
#include "platform/loop/Loop.h"

namespace platform {

SoundChannel::SoundChannel(Ref<Sound> sound, Mixer& mixer, int voice, double volume, double milliseconds)
    : sound_(std::move(sound)), mixer_(mixer), voice_(voice), volume_(volume) {
    endTimer_ = after(std::max(milliseconds, Loop::kFrameMilliseconds), &SoundChannel::finish);
}

SoundChannel::~SoundChannel() {
    stop();
}

void SoundChannel::setVolume(double volume) {
    volume_ = volume;
    if (voice_) mixer_.setVolume(*voice_, volume);
}

void SoundChannel::stop() {
    endTimer_.cancel();
    if (voice_) mixer_.stop(*voice_);
    voice_.reset();
}

void SoundChannel::finish() {
    const Ref<SoundChannel> self = shared_from_this();  // a listener may drop the channel
    // Comes before the event, so that a listener finds the voice free and can start another sound
    // on it.
    stop();
    dispatch(SOUND_COMPLETE);
}

}  // namespace platform
