/*
 * Derives the asset paths from the current device's app and storage folders. `errorLog` builds on
 * `STORAGE_ASSETS`, so `init` has to run before it.
 */
#include "core/resource/FileDirectory.h"

#include "platform/device/Device.h"
#include "platform/storage/Files.h"

namespace velmor {

using platform::files::join;

void FileDirectory::init() {
    const platform::Device& device = platform::Device::current();
    ASSETS = join(device.appFolder(), "assets");
    STORAGE_ASSETS = join(device.storageFolder(), "assets");
    // This and the folders below build on `ASSETS`, which must be set by now.
    THEME = join(ASSETS, "texture");
    CONFIG = join(ASSETS, "config");
    CARD = join(ASSETS, "image/card");
    MAP = join(ASSETS, "image/map");
    // Skills and buffs share one picture folder.
    SKILL = BUFF = join(ASSETS, "image/skill");
    SKILL_SOUND = join(ASSETS, "sound");
    BUFF_ICON = join(ASSETS, "image/buff_icon");
}

std::string FileDirectory::errorLog() {
    return join(STORAGE_ASSETS, "log.json");
}

}  // namespace velmor
