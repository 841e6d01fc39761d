#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

/// The characters of a text. Each byte that belongs to no valid sequence becomes `kReplacementCharacter`.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view characters);

/// The length in 16-bit units, which is how the server counts the length of a text.
std::size_t utf16Length(std::string_view text);
/// The longest start of the text that takes at most `most` 16-bit units, without a character cut in two.
std::string cutToUtf16Length(std::string_view text, std::size_t most);

}  // namespace platform
