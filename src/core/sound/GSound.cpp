#include "core/sound/GSound.h"

#include <algorithm>

#include "platform/audio/Sound.h"
#include "platform/audio/SoundChannel.h"

namespace velmor {

Ref<SoundChannel> GSound::playSound(const std::string& name, const Ref<Sound>& sound, bool isLoop) {
    Ref<SoundChannel> started = sound->play(vol_);
    if (!started) return nullptr;

    listen(*started, SOUND_COMPLETE, &GSound::onChannelEnd);
    for (Channel& earlier : channels_) {
        if (earlier.name == name) earlier.holdsName = false;
    }
    channels_.push_back({name, started, sound, isLoop});
    return started;
}

Ref<SoundChannel> GSound::stopSound(const std::string& name) {
    const auto found = std::find_if(channels_.begin(), channels_.end(),
                                    [&](const Channel& channel) { return channel.holdsName && channel.name == name; });
    if (found == channels_.end()) return nullptr;

    Ref<SoundChannel> stopped = found->ls;
    channels_.erase(found);
    stopped->stop();
    // An older loop of this name must not come back at its end: nothing would ever stop it again.
    for (Channel& earlier : channels_) {
        if (earlier.name == name) earlier.isLoop = false;
    }
    return stopped;
}

void GSound::setVol(double vol) {
    vol_ = vol;
    for (const Channel& channel : channels_) channel.ls->setVolume(vol);
}

std::vector<std::string> GSound::playing() const {
    std::vector<std::string> names;
    for (const Channel& channel : channels_) names.push_back(channel.name);
    return names;
}

void GSound::onChannelEnd(Event& event) {
    const auto found = std::find_if(channels_.begin(), channels_.end(),
                                    [&](const Channel& channel) { return channel.ls.get() == &event.target(); });
    const Channel ended = *found;
    channels_.erase(found);
    if (ended.isLoop) playSound(ended.name, ended.so, true);
}

}  // namespace velmor
