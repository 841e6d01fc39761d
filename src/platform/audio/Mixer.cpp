/*
 * Plays decoded sounds and one music stream at a time through SDL's mixer. The constructor settles
 * once whether there is a device; without one, `decode` and `openStream` answer null, which leaves
 * nothing to hand to `play`. Voices below `kVoices` are the mixer's own channels, taken by `play`
 * and given back by `stop`, while higher numbers stand for streams.
 */
#include "platform/audio/Mixer.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "platform/audio/MixerLibrary.h"
#include "platform/loop/Diagnostics.h"
#include "platform/value/Number.h"

namespace platform {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBytesPerFrame = kStereo * sizeof(Sint16);
constexpr int kBufferFrames = 1024;
constexpr double kMillisecondsPerSecond = 1000;

int toMixerVolume(double volume) {
    // Half volume gives 64 of the mixer's 128; a value outside 0 to 1 is clamped first.
    return toInt(roundHalfUp(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME));
}

/// A machine without the sound library mixes into silence, as one without a device does.
bool hasLibrary() {
    try {
        mixer::library();
        return true;
    } catch (const std::runtime_error& error) {
        trace(error.what());
        return false;
    }
}

/// A null `driver` is the system's own.
bool openDevice(const char* driver) {
    if (driver) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (mixer::library().openAudioDevice(kSampleRate, AUDIO_S16SYS, kStereo, kBufferFrames, nullptr, 0) == 0)
        return true;
    // Undoes the init above, so that the next attempt starts the audio subsystem afresh and picks
    // its driver anew.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

void freeSamples(Mix_Chunk* samples) {
    mixer::library().freeChunk(samples);
}

void freeStream(Mix_Music* stream) {
    mixer::library().freeMusic(stream);
}

}  // namespace

std::shared_ptr<Mixer> Mixer::shared() {
    // Weak, so that the device closes with its last user and the next call opens it again.
    static std::weak_ptr<Mixer> current;
    std::shared_ptr<Mixer> mixer = current.lock();
    if (!mixer) current = mixer = std::make_shared<Mixer>();
    return mixer;
}

void Mixer::loadAhead() {
    mixer::loadAhead();
}

// The order matters: without the library no device is tried, as opening one calls into it, and
// SDL's silent "dummy" driver comes in only when the system's own fails.
Mixer::Mixer() : isOpen_(hasLibrary() && (openDevice(nullptr) || openDevice("dummy"))) {
    if (isOpen_) mixer::library().allocateChannels(kVoices);
}

Mixer::~Mixer() {
    if (!isOpen_) return;
    mixer::library().closeAudio();
    mixer::library().quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mixer::Samples Mixer::decode(std::string_view file) const {
    if (!isOpen_) return {nullptr, freeSamples};
    Samples samples(mixer::library().loadWavRw(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1),
                    freeSamples);
    if (!samples) throw std::runtime_error(fmt::format("broken sound: {}", SDL_GetError()));
    return samples;
}

Mixer::Stream Mixer::openStream(std::string_view file) const {
    if (!isOpen_) return {nullptr, freeStream};
    return {mixer::library().loadMusicRw(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1),
            freeStream};
}

double Mixer::milliseconds(const Mix_Chunk& samples) const {
    // A second is 44100 frames of 4 bytes, so 176400 bytes come to 1000 ms. Starting from a double
    // keeps the divisions from rounding down.
    return kMillisecondsPerSecond * samples.alen / kBytesPerFrame / kSampleRate;
}

/// Zero when the length cannot be told.
double Mixer::milliseconds(Mix_Music& stream) const {
    return std::max(mixer::library().musicDuration(&stream), 0.0) * kMillisecondsPerSecond;
}

std::optional<int> Mixer::play(Mix_Chunk& samples, int repeats, double volume) {
    // The first free voice; when all are taken the search ends at index 32, which is `kVoices`.
    const int voice = static_cast<int>(std::find(taken_.begin(), taken_.end(), false) - taken_.begin());
    if (voice == kVoices) return std::nullopt;
    setVolume(voice, volume);
    if (mixer::library().playChannel(voice, &samples, repeats) < 0) return std::nullopt;
    taken_[voice] = true;
    return voice;
}

/// A stream plays once more than it repeats.
std::optional<int> Mixer::play(Mix_Music& stream, int repeats, double volume) {
    if (isStreaming()) return std::nullopt;
    mixer::library().volumeMusic(toMixerVolume(volume));
    // `playMusic` counts the playings, `playChannel` only the extra ones: two repeats are 3 here
    // and 2 there.
    if (mixer::library().playMusic(&stream, repeats + 1) < 0) return std::nullopt;
    // Numbers run on from 32: once stream 33 plays, a late `stop(32)` matches nothing and leaves
    // it alone.
    streamVoice_ = nextStreamVoice_++;
    return streamVoice_;
}

void Mixer::setVolume(int voice, double volume) {
    if (voice < kVoices) {
        mixer::library().volume(voice, toMixerVolume(volume));
    } else if (voice == streamVoice_) {
        mixer::library().volumeMusic(toMixerVolume(volume));
    }
}

void Mixer::stop(int voice) {
    if (voice < kVoices) {
        mixer::library().haltChannel(voice);
        taken_[voice] = false;
    } else if (voice == streamVoice_) {
        mixer::library().haltMusic();
        streamVoice_ = kNoVoice;
    }
}

}  // namespace platform
