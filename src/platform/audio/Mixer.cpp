#include "platform/audio/Mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "platform/value/Number.h"

namespace platform {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBytesPerFrame = kStereo * sizeof(Sint16);
constexpr int kBufferFrames = 1024;
constexpr double kMillisecondsPerSecond = 1000;

int toMixerVolume(double volume) {
    return toInt(roundHalfUp(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME));
}

/// A null `driver` is the system's own.
bool openDevice(const char* driver) {
    if (driver) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kStereo, kBufferFrames, nullptr, 0) == 0) return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

}  // namespace

std::shared_ptr<Mixer> Mixer::shared() {
    static std::weak_ptr<Mixer> current;
    std::shared_ptr<Mixer> mixer = current.lock();
    if (!mixer) current = mixer = std::make_shared<Mixer>();
    return mixer;
}

Mixer::Mixer() : isOpen_(openDevice(nullptr) || openDevice("dummy")) {
    if (isOpen_) Mix_AllocateChannels(kVoices);
}

Mixer::~Mixer() {
    if (!isOpen_) return;
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mixer::Samples Mixer::decode(std::string_view file) const {
    if (!isOpen_) return {nullptr, Mix_FreeChunk};
    Samples samples(Mix_LoadWAV_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1), Mix_FreeChunk);
    if (!samples) throw std::runtime_error(fmt::format("broken sound: {}", Mix_GetError()));
    return samples;
}

Mixer::Stream Mixer::openStream(std::string_view file) const {
    if (!isOpen_) return {nullptr, Mix_FreeMusic};
    return {Mix_LoadMUS_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1), Mix_FreeMusic};
}

double Mixer::milliseconds(const Mix_Chunk& samples) const {
    return kMillisecondsPerSecond * samples.alen / kBytesPerFrame / kSampleRate;
}

/// Zero when the length cannot be told.
double Mixer::milliseconds(Mix_Music& stream) const {
    return std::max(Mix_MusicDuration(&stream), 0.0) * kMillisecondsPerSecond;
}

std::optional<int> Mixer::play(Mix_Chunk& samples, int repeats, double volume) {
    const int voice = static_cast<int>(std::find(taken_.begin(), taken_.end(), false) - taken_.begin());
    if (voice == kVoices) return std::nullopt;
    setVolume(voice, volume);
    if (Mix_PlayChannel(voice, &samples, repeats) < 0) return std::nullopt;
    taken_[voice] = true;
    return voice;
}

/// A stream plays once more than it repeats.
std::optional<int> Mixer::play(Mix_Music& stream, int repeats, double volume) {
    if (isStreaming()) return std::nullopt;
    Mix_VolumeMusic(toMixerVolume(volume));
    if (Mix_PlayMusic(&stream, repeats + 1) < 0) return std::nullopt;
    streamVoice_ = nextStreamVoice_++;
    return streamVoice_;
}

void Mixer::setVolume(int voice, double volume) {
    if (voice < kVoices) {
        Mix_Volume(voice, toMixerVolume(volume));
    } else if (voice == streamVoice_) {
        Mix_VolumeMusic(toMixerVolume(volume));
    }
}

void Mixer::stop(int voice) {
    if (voice < kVoices) {
        Mix_HaltChannel(voice);
        taken_[voice] = false;
    } else if (voice == streamVoice_) {
        Mix_HaltMusic();
        streamVoice_ = kNoVoice;
    }
}

}  // namespace platform
