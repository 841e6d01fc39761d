#pragma once

#include <SDL_mixer.h>

namespace platform::mixer {

/// The functions of the sound library, which is loaded at run time: it and the libraries that it needs are a quarter of
/// the client's, and nothing needs them before the first sound.
struct Library {
    decltype(&Mix_OpenAudioDevice) openAudioDevice;
    decltype(&Mix_AllocateChannels) allocateChannels;
    decltype(&Mix_CloseAudio) closeAudio;
    decltype(&Mix_Quit) quit;
    decltype(&Mix_LoadWAV_RW) loadWavRw;
    decltype(&Mix_FreeChunk) freeChunk;
    decltype(&Mix_PlayChannel) playChannel;
    decltype(&Mix_Volume) volume;
    decltype(&Mix_HaltChannel) haltChannel;
    decltype(&Mix_LoadMUS_RW) loadMusicRw;
    decltype(&Mix_FreeMusic) freeMusic;
    decltype(&Mix_MusicDuration) musicDuration;
    decltype(&Mix_PlayMusic) playMusic;
    decltype(&Mix_VolumeMusic) volumeMusic;
    decltype(&Mix_HaltMusic) haltMusic;
};

/// Loaded on first use, or waited for when `loadAhead` has begun it. Throws `std::runtime_error` when the library
/// cannot be loaded.
const Library& library();

/// Begins loading the library on another thread, for a client that has time to spare before its first sound.
void loadAhead();

}  // namespace platform::mixer
