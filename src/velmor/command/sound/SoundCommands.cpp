/*
 * Routes play, stop and volume requests to one of two managers, one for effects and one for music.
 */
#include "velmor/command/sound/SoundCommands.h"

#include <cmath>

#include "core/Manager.h"
#include "core/sound/GSound.h"

namespace velmor {

void PlaySfxCommand::execute(const SfxRequest& request) {
    // A request without a sound is dropped.
    if (request.sfx) Manager::sfx().playSound(request.name, request.sfx, request.isLoop);
}

void PlayMusicCommand::execute(const MusicRequest& request) {
    // Music is told to loop whatever the request holds.
    if (request.music) Manager::music().playSound(request.name, request.music, true);
}

void StopSfxCommand::execute(const std::string& name) {
    Manager::sfx().stopSound(name);
}

void StopMusicCommand::execute(const std::string& name) {
    Manager::music().stopSound(name);
}

void SoundVolCommand::execute(const SoundVolume& volume) {
    GSound& manager = volume.type == SoundType::sfx ? Manager::sfx() : Manager::music();
    // NaN becomes 0; other values, negative ones included, pass unchanged.
    manager.setVol(std::isnan(volume.vol) ? 0 : volume.vol);
}

}  // namespace velmor
