#include "velmor/library/UILibrary.h"

#include "platform/loop/Diagnostics.h"

namespace velmor {

platform::Ref<platform::Texture> UILibrary::getLibrary(std::string_view name) const {
    auto texture = getTexture(name);
    if (!texture) platform::reportMissing("texture", name);
    return texture;
}

platform::Ref<platform::Sound> UILibrary::getSound(std::string_view name) const {
    auto sound = ILibrary::getSound(name);
    if (!sound) platform::reportMissing("sound", name);
    return sound;
}

}  // namespace velmor
