#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// One character to draw. A line break is U'\n'.
struct Letter {
    char32_t code = 0;
    /// Set inside a `<font color>` element; otherwise the format's colour holds.
    std::optional<std::uint32_t> color{};

    bool operator==(const Letter&) const = default;
};

using Letters = std::vector<Letter>;

/// Takes every character as it stands, which is the way to show what a player wrote. CR and CR LF are line breaks.
Letters readLiteral(std::string_view text);

/// Reads `<br/>`, `<font color="#RRGGBB">`, the end of a `<p>` and character references such as `&lt;`. Other tags are
/// left out and their content is kept; a `<` or `&` that starts nothing is shown. It never fails and takes linear time.
Letters readMarkup(std::string_view text);

/// The text that `readMarkup` shows as `text`, for putting a player's words into a sentence with markup.
std::string escapeMarkup(std::string_view text);

/// The characters alone.
std::string plainText(const Letters& letters);

}  // namespace platform
