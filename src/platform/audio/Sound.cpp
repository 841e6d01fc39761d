#include "platform/audio/Sound.h"

#include <algorithm>

#include "platform/audio/SoundChannel.h"

namespace platform {

Sound::Sound(std::string_view file) : mixer_(Mixer::shared()), samples_(mixer_->decode(file)) {}

double Sound::milliseconds() const {
    return samples_ ? mixer_->milliseconds(*samples_) : 0;
}

Ref<SoundChannel> Sound::play(double volume, int repeats) {
    repeats = std::max(repeats, 0);
    const std::optional<int> voice = samples_ ? mixer_->play(*samples_, repeats, volume) : std::nullopt;
    if (!voice) return nullptr;
    return make<SoundChannel>(shared_from_this(), *mixer_, *voice, volume, milliseconds() * (repeats + 1.0));
}

}  // namespace platform
