/*
 * Reads colours and alignments from text, reporting an unreadable colour as nothing instead of
 * throwing.
 */
#include "platform/text/TextFormat.h"

#include <charconv>

namespace platform {

std::optional<std::uint32_t> parseColor(std::string_view text) {
    int base = 16;
    if (text.starts_with('#')) {
        text.remove_prefix(1);
    } else if (text.starts_with("0x") || text.starts_with("0X")) {
        text.remove_prefix(2);
    } else {
        base = 10;
    }
    std::uint32_t color = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, color, base);
    // The whole text must be a number that fits 32 bits, so "12px" and an empty text are refused.
    // The digits are not counted: "#FF" gives 0xFF.
    if (error != std::errc{} || stop != end) return std::nullopt;
    return color;
}

TextAlign parseTextAlign(std::string_view text) {
    if (text == "center") return TextAlign::Center;
    return text == "right" ? TextAlign::Right : TextAlign::Left;
}

}  // namespace platform
