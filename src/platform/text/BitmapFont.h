#pragma once

#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "platform/text/Glyph.h"

namespace platform {

/// A font whose glyphs are regions of one picture. All measures are those of the font at its own `size`.
class BitmapFont {
public:
    struct Character {
        Glyph glyph;
        double advance = 0;
    };

    /// Reads a descriptor in the XML form of ".fnt". Throws `std::runtime_error` for broken XML, a font without a size,
    /// or a glyph outside the picture.
    BitmapFont(const TexturePtr& picture, std::string_view xml);

    /// The file name of the picture that a descriptor asks for; throws for broken XML.
    static std::string pictureFile(std::string_view xml);

    double size() const { return size_; }
    double lineHeight() const { return lineHeight_; }
    /// From the top of a line down to its baseline.
    double baseline() const { return baseline_; }

    /// Null when the font lacks the character.
    const Character* character(char32_t code) const;
    double kerning(char32_t first, char32_t second) const;

private:
    double size_ = 0;
    double lineHeight_ = 0;
    double baseline_ = 0;
    std::unordered_map<char32_t, Character> characters_;
    std::map<std::pair<char32_t, char32_t>, double> kernings_;
};

}  // namespace platform
