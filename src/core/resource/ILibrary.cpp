/*
 * Adds two things to the asset store: a lookup of one atlas region that reports a miss, and the
 * early decoding and upload of pictures.
 */
#include "core/resource/ILibrary.h"

#include <fmt/format.h>

#include "platform/display/TextureAtlas.h"
#include "platform/display/TexturePage.h"
#include "platform/loop/Diagnostics.h"

namespace velmor {

TexturePtr ILibrary::getTextureAtlasItem(std::string_view atlas, std::string_view region) const {
    const auto found = getTextureAtlas(atlas);
    TexturePtr texture = found ? found->getTexture(region) : nullptr;
    // A missing atlas and a missing region both arrive here as a null texture, so the report names
    // the two together.
    if (!texture) reportMissing("texture", fmt::format("{}/{}", atlas, region));
    return texture;
}

void ILibrary::prepare(const std::set<std::string>& pictures) const {
    for (const std::string& name : pictures) {
        std::shared_ptr<TexturePage> page;
        // An atlas wins over a loose texture of the same name.
        if (const auto atlas = getTextureAtlas(name)) {
            page = atlas->texture()->page();
        } else if (const auto texture = getTexture(name)) {
            page = texture->page();
        }
        if (!page) continue;
        // The page is decoded here, before its upload is queued for the next frame.
        page->prepare();
        uploadAhead(page);
    }
}

}  // namespace velmor
