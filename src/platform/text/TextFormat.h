#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

enum class TextAlign { Left, Center, Right };

/// The look of a text.
struct TextFormat {
    /// The name of a registered bitmap font; any other name means the device font.
    std::string font{};
    double size = 12;
    /// 0xRRGGBB; it tints a bitmap font's glyphs.
    std::uint32_t color = 0x000000;
    TextAlign align = TextAlign::Left;
    /// Bold and italic show in the device font only.
    bool bold = false;
    bool italic = false;
    /// Extra room between lines and between characters.
    double leading = 0;
    double letterSpacing = 0;

    bool operator==(const TextFormat&) const = default;
};

/// Reads "#RRGGBB", "0xRRGGBB" or a decimal number.
std::optional<std::uint32_t> parseColor(std::string_view text);

/// Reads "center" and "right"; anything else is left.
TextAlign parseTextAlign(std::string_view text);

}  // namespace platform
