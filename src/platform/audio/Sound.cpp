#include "platform/audio/Sound.h"

#include <algorithm>

#include "platform/audio/SoundChannel.h"

namespace platform {

Sound::Sound(std::string_view file) : mixer_(Mixer::shared()), file_(file), stream_(mixer_->openStream(file_)) {
    if (stream_) milliseconds_ = mixer_->milliseconds(*stream_);
    if (milliseconds_ >= Mixer::kStreamedFrom) return;
    stream_.reset();
    std::string().swap(file_);
    samples_ = mixer_->decode(file);
    milliseconds_ = samples_ ? mixer_->milliseconds(*samples_) : 0;
}

Ref<SoundChannel> Sound::play(double volume, int repeats) {
    repeats = std::max(repeats, 0);
    std::optional<int> voice;
    if (stream_) voice = mixer_->play(*stream_, repeats, volume);
    if (samples_) voice = mixer_->play(*samples_, repeats, volume);
    if (!voice) return nullptr;
    return make<SoundChannel>(shared_from_this(), *mixer_, *voice, volume, milliseconds_ * (repeats + 1.0));
}

}  // namespace platform
