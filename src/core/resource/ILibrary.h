#pragma once

#include "platform/assets/AssetStore.h"

namespace velmor {

/// A store of the game's pictures and sounds: the UI's, the formation's or the fight's.
class ILibrary : public platform::AssetStore {
public:
    /// The texture of that name, loose or in an atlas, or null.
    virtual platform::Ref<platform::Texture> getLibrary(std::string_view name) const = 0;
    /// The textures whose names start with `prefix`, in name order.
    std::vector<platform::Ref<platform::Texture>> getLibrarys(std::string_view prefix) const {
        return getTextures(prefix);
    }
    /// A region of one atlas, for names that several atlases share. A missing atlas or region is reported, and null.
    platform::Ref<platform::Texture> getTextureAtlasItem(std::string_view atlas, std::string_view region) const;
};

}  // namespace velmor
