#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "platform/text/Glyph.h"
#include "platform/text/GlyphPages.h"

namespace platform {

/// An outline font. Its measures are fractions of the font size, so a text takes the same room in any window, while its
/// glyphs are rendered for the pixels that they will cover.
class DeviceFont {
public:
    struct Style {
        bool bold = false;
        bool italic = false;

        auto operator<=>(const Style&) const = default;
    };

    /// Throws `std::runtime_error` when the file is missing or is no font.
    explicit DeviceFont(const std::string& path);
    ~DeviceFont();

    double lineHeight() const { return lineHeight_; }
    double baseline() const { return baseline_; }
    /// Nothing when the font lacks the character.
    std::optional<double> advance(char32_t code, Style style);

    /// A white glyph, with its box in pixels.
    Glyph glyph(char32_t code, Style style, int pixelSize);

private:
    class Face;

    std::unique_ptr<Face> measuringFace_;
    std::unique_ptr<Face> drawingFace_;
    double lineHeight_;
    double baseline_;
    std::map<std::tuple<char32_t, Style>, std::optional<double>> advances_;
    std::map<std::tuple<char32_t, Style, int>, Glyph> glyphs_;
    GlyphPages pages_;
};

}  // namespace platform
