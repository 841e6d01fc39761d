#pragma once

#include <set>
#include <string>

#include "core/Platform.h"
#include "platform/assets/AssetStore.h"

namespace velmor {

/// A store of the game's pictures and sounds: the UI's, the formation's or the fight's.
class ILibrary : public AssetStore {
public:
    /// The texture of that name, loose or in an atlas, or null.
    virtual Ref<Texture> getLibrary(std::string_view name) const = 0;
    /// The textures whose names start with `prefix`, in name order.
    std::vector<Ref<Texture>> getLibrarys(std::string_view prefix) const { return getTextures(prefix); }
    /// A region of one atlas, for names that several atlases share. A missing atlas or region is reported, and null.
    Ref<Texture> getTextureAtlasItem(std::string_view atlas, std::string_view region) const;
    /// Decodes the named pictures (atlases or loose textures) that the GPU has not had yet, and has the next frame
    /// drawn upload them, so that the frames of a screen about to show them need not. Names not there are passed over.
    void prepare(const std::set<std::string>& pictures) const;
};

}  // namespace velmor
