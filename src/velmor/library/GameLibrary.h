#pragma once

#include <variant>

#include "core/resource/ILibrary.h"

namespace velmor {

/// The formation library: the art, big heads, skill effects and skill sounds of the cards in the player's formation.
/// Its callers ask before they load, so a name that is not there is no fault.
class GameLibrary : public ILibrary {
public:
    /// Holds `std::monostate` for no asset.
    using Resource = std::variant<std::monostate, Ref<Texture>, Ref<TextureAtlas>, Ref<Sound>>;

    Ref<Texture> getLibrary(std::string_view name) const override { return getTexture(name); }

    /// The asset `id` if it is loaded. Otherwise none, and `onLoaded` gets it once `file` (a picture, with its
    /// `description` for an atlas, or a sound) has been loaded under that id. Callers of one id share a load.
    Resource getResource(const std::string& id, const std::string& file, const std::string& description = {},
                         Callback<const Resource&> onLoaded = {});

    void purgeQueue() override;

private:
    Resource findResource(std::string_view id) const;
    void finishResource(const std::string& id);

    std::map<std::string, std::vector<Callback<const Resource&>>> waiting_;  // by asset id
};

}  // namespace velmor
