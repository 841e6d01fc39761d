/*
 * Holds a sound as a stream or as samples, and finds a voice for each playing. The constructor
 * tries the file as a stream first to learn its length, and decodes it at once if it is short or
 * the length is unknown.
 */
#include "platform/audio/Sound.h"

#include <algorithm>
#include <stdexcept>

#include "platform/audio/SoundChannel.h"
#include "platform/loop/Diagnostics.h"

namespace platform {

Sound::Sound(std::string_view file) : mixer_(Mixer::shared()), file_(file), stream_(mixer_->openStream(file_)) {
    if (stream_) milliseconds_ = mixer_->milliseconds(*stream_);
    if (milliseconds_ >= Mixer::kStreamedFrom) return;
    // The stream reads from `file_`, so it must go first. Swapping with an empty string, unlike
    // clearing, also gives up the memory.
    stream_.reset();
    std::string().swap(file_);
    samples_ = mixer_->decode(file);
    milliseconds_ = samples_ ? mixer_->milliseconds(*samples_) : 0;
}

Mix_Chunk* Sound::samples() {
    if (!samples_ && stream_) {
        try {
            samples_ = mixer_->decode(file_);
        } catch (const std::runtime_error& error) {
            reportMissing("sound", error.what());
        }
    }
    return samples_.get();
}

Ref<SoundChannel> Sound::play(double volume, int repeats) {
    repeats = std::max(repeats, 0);
    std::optional<int> voice;
    if (stream_ && !mixer_->isStreaming()) {
        voice = mixer_->play(*stream_, repeats, volume);
    } else if (Mix_Chunk* const whole = samples()) {
        voice = mixer_->play(*whole, repeats, volume);
    }
    if (!voice) return nullptr;
    // A sound of 3000 ms with 2 repeats lasts 9000 ms.
    return make<SoundChannel>(shared_from_this(), *mixer_, *voice, volume, milliseconds_ * (repeats + 1.0));
}

}  // namespace platform
