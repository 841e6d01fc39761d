/*
 * Wraps two lookups so that a missing name is reported, while the caller still gets the empty
 * result and must handle it.
 */
#include "velmor/library/UILibrary.h"

#include "platform/loop/Diagnostics.h"

namespace velmor {

Ref<Texture> UILibrary::getLibrary(std::string_view name) const {
    auto texture = getTexture(name);
    if (!texture) reportMissing("texture", name);
    return texture;
}

Ref<Sound> UILibrary::getSound(std::string_view name) const {
    auto sound = ILibrary::getSound(name);
    if (!sound) reportMissing("sound", name);
    return sound;
}

}  // namespace velmor
