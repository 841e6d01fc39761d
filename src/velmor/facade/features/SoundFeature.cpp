/*
 * Binds the sound notifications to their commands and starts the hall music as one step of the
 * configuration hand-out.
 */
#include "core/Hub.h"
#include "core/Manager.h"
#include "core/resource/ILibrary.h"
#include "platform/mvc/Facade.h"
#include "velmor/command/config/InitConfigCommand.h"
#include "velmor/command/sound/SoundCommands.h"

namespace velmor {
namespace {

void startHallMusic(const ConfigTables& /*tables*/) {
    // PlayMusicCommand does the playing, so it must be registered before the hand-out reaches this
    // step.
    Notifier::send(PLAY_MUSIC, {.name = "hallMusic", .music = Manager::uiLibrary().getSound("hallMusic")});
}

}  // namespace

void addSoundFeature(Facade& facade) {
    facade.registerCommand<PlaySfxCommand>(PLAY_SFX);
    facade.registerCommand<PlayMusicCommand>(PLAY_MUSIC);
    facade.registerCommand<StopSfxCommand>(STOP_SFX);
    facade.registerCommand<StopMusicCommand>(STOP_MUSIC);
    facade.registerCommand<SoundVolCommand>(SOUND_VOL);
    hub<ConfigHandOut>().add(ConfigStep::music, startHallMusic);
}

}  // namespace velmor
