/*
 * Keeps a list of the playing channels, oldest first, and starts, stops and restarts sounds
 * through it. playSound appends a channel and listens for its end. onChannelEnd removes it and,
 * for a loop, calls playSound again, so a restarted loop becomes the newest channel of its name.
 */
#include "core/sound/GSound.h"

#include <algorithm>

#include "platform/audio/Sound.h"
#include "platform/audio/SoundChannel.h"

namespace velmor {

Ref<SoundChannel> GSound::playSound(const std::string& name, const Ref<Sound>& sound, bool isLoop) {
    Ref<SoundChannel> started = sound->play(vol_);
    if (!started) return nullptr;

    listen(*started, SOUND_COMPLETE, &GSound::onChannelEnd);
    channels_.push_back({name, started, sound, isLoop});
    return started;
}

/// A name means its newest channel. An older one of that name, a loop too, plays on and is the next to be stopped.
Ref<SoundChannel> GSound::stopSound(const std::string& name) {
    const auto found = std::find_if(channels_.rbegin(), channels_.rend(),
                                    [&](const Channel& channel) { return channel.name == name; });
    if (found == channels_.rend()) return nullptr;

    Ref<SoundChannel> stopped = found->ls;
    // A reverse iterator's base is the element after it, so one step further gives the found
    // channel itself: for the last of three, index 2.
    channels_.erase(std::next(found).base());
    stopped->stop();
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
    // Copied first, because the erase destroys the entry whose name and sound the restart needs.
    const Channel ended = *found;
    channels_.erase(found);
    if (ended.isLoop) playSound(ended.name, ended.so, true);
}

}  // namespace velmor
