/*
 * Converts between UTF-8 and code points, and measures or cuts UTF-8 by its length in UTF-16. All
 * reading goes through takeCharacter(), which shortens the view it is given by at least one byte,
 * so the loops over it end for broken input too. Decoding, counting and cutting therefore agree on
 * what one character is.
 */
#include "platform/text/Utf8.h"

namespace platform {
namespace {

bool isCharacter(char32_t code) {
    return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}

/// Takes one character off the front of a text that is not empty.
char32_t takeCharacter(std::string_view& text) {
    // The smallest code that needs 0, 1, 2 or 3 following bytes. A smaller result means an
    // overlong form, such as C0 80 for 0.
    static constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;
    // A following byte without a lead, or a byte that starts no sequence.
    if (lead < 0xC0 || lead >= 0xF8) return kReplacementCharacter;

    const std::size_t following = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    // From here on a failure has consumed the lead byte only, so the bytes after it are read again
    // as characters of their own.
    if (text.size() < following) return kReplacementCharacter;
    // Keeps the payload of the lead: 5, 4 or 3 bits for 1, 2 or 3 following bytes.
    char32_t code = lead & (0x3Fu >> following);
    for (const char byte : text.substr(0, following)) {
        if ((byte & 0xC0) != 0x80) return kReplacementCharacter;
        code = code << 6 | (byte & 0x3Fu);
    }
    if (code < kSmallest[following] || !isCharacter(code)) return kReplacementCharacter;
    text.remove_prefix(following);
    return code;
}

void appendCharacter(std::string& text, char32_t code) {
    static constexpr char32_t kLeadMark[] = {0x00, 0xC0, 0xE0, 0xF0};
    int following = code < 0x80 ? 0 : code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
    // U+00E9 has one following byte: C0 | 3 gives C3, then 80 | 29 gives A9.
    text += static_cast<char>(kLeadMark[following] | code >> (6 * following));
    while (following-- > 0) text += static_cast<char>(0x80 | (code >> (6 * following) & 0x3F));
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    characters.reserve(text.size());
    while (!text.empty()) characters += takeCharacter(text);
    return characters;
}

std::string encodeUtf8(std::u32string_view characters) {
    std::string text;
    text.reserve(characters.size());
    for (const char32_t code : characters) appendCharacter(text, isCharacter(code) ? code : kReplacementCharacter);
    return text;
}

std::size_t utf16Length(std::string_view text) {
    std::size_t units = 0;
    while (!text.empty()) units += takeCharacter(text) > 0xFFFF ? 2 : 1;
    return units;
}

std::string cutToUtf16Length(std::string_view text, std::size_t most) {
    std::size_t units = 0;
    std::string_view rest = text;
    while (!rest.empty()) {
        // Reads ahead on a copy, so that `rest` still starts at the character that did not fit.
        // With a limit of 2, "a" and a character above U+FFFF would take 3 units, and only "a" is
        // kept.
        std::string_view next = rest;
        units += takeCharacter(next) > 0xFFFF ? 2 : 1;
        if (units > most) break;
        rest = next;
    }
    return std::string(text.substr(0, text.size() - rest.size()));
}

}  // namespace platform
