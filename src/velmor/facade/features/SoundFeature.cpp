#include "platform/mvc/Facade.h"
#include "velmor/command/sound/SoundCommands.h"

namespace velmor {

void addSoundFeature(Facade& facade) {
    facade.registerCommand<PlaySfxCommand>(PLAY_SFX);
    facade.registerCommand<PlayMusicCommand>(PLAY_MUSIC);
    facade.registerCommand<StopSfxCommand>(STOP_SFX);
    facade.registerCommand<StopMusicCommand>(STOP_MUSIC);
    facade.registerCommand<SoundVolCommand>(SOUND_VOL);
}

}  // namespace velmor
