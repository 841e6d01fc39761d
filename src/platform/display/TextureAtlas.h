#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/Texture.h"

namespace platform {

/// Named regions of one picture.
class TextureAtlas {
public:
    /// Reads a descriptor: `<TextureAtlas imagePath="">` holding `<SubTexture name x y width height>` elements, each
    /// optionally with `frameX frameY frameWidth frameHeight` and `rotated`. Throws `std::runtime_error` for broken XML
    /// or a region outside the picture.
    TextureAtlas(TexturePtr picture, std::string_view xml);

    /// The whole picture.
    const TexturePtr& texture() const { return picture_; }
    /// Null when there is no such region.
    TexturePtr getTexture(std::string_view name) const;
    /// The regions whose names start with `prefix`, in name order, case ignored.
    std::vector<TexturePtr> getTextures(std::string_view prefix = {}) const;

private:
    TexturePtr picture_;
    std::map<std::string, TexturePtr, std::less<>> regions_;
};

/// Puts textures in the order in which a movie clip plays them: by name, case ignored.
void sortByName(std::vector<TexturePtr>& textures);

}  // namespace platform
