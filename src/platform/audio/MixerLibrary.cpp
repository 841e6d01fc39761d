/*
 * Fills a table of SDL_mixer's functions from the shared library at run time. `load` builds the
 * table, and `LateLibrary` takes it as the loader behind both `library` and `loadAhead`.
 */
#include "platform/audio/MixerLibrary.h"

#include "platform/device/LateLibrary.h"

namespace platform::mixer {
namespace {

Library load() {
    const LibraryFile file("libSDL2_mixer-2.0.so.0");
    Library library{};
    // Each field has its type from SDL_mixer's header, but its symbol is looked up by text, so the
    // compiler cannot notice a field paired with the wrong name.
    file.bind(library.openAudioDevice, "Mix_OpenAudioDevice");
    file.bind(library.allocateChannels, "Mix_AllocateChannels");
    file.bind(library.closeAudio, "Mix_CloseAudio");
    file.bind(library.quit, "Mix_Quit");
    file.bind(library.loadWavRw, "Mix_LoadWAV_RW");
    file.bind(library.freeChunk, "Mix_FreeChunk");
    file.bind(library.playChannel, "Mix_PlayChannel");
    file.bind(library.volume, "Mix_Volume");
    file.bind(library.haltChannel, "Mix_HaltChannel");
    file.bind(library.loadMusicRw, "Mix_LoadMUS_RW");
    file.bind(library.freeMusic, "Mix_FreeMusic");
    file.bind(library.musicDuration, "Mix_MusicDuration");
    file.bind(library.playMusic, "Mix_PlayMusic");
    file.bind(library.volumeMusic, "Mix_VolumeMusic");
    file.bind(library.haltMusic, "Mix_HaltMusic");
    return library;
}

using Late = LateLibrary<Library, load>;

}  // namespace

const Library& library() {
    return Late::get();
}

void loadAhead() {
    Late::loadAhead();
}

}  // namespace platform::mixer
