#include "core/resource/ILibrary.h"

#include <fmt/format.h>

#include "platform/display/TextureAtlas.h"
#include "platform/loop/Diagnostics.h"

namespace velmor {

TexturePtr ILibrary::getTextureAtlasItem(std::string_view atlas, std::string_view region) const {
    const auto found = getTextureAtlas(atlas);
    TexturePtr texture = found ? found->getTexture(region) : nullptr;
    if (!texture) reportMissing("texture", fmt::format("{}/{}", atlas, region));
    return texture;
}

}  // namespace velmor
