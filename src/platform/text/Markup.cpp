/*
 * Turns text into letters with optional colours, and letters back into text. The markup reader
 * goes through its input once: at each position it tries a tag, then a character reference, and
 * otherwise takes plain text. Whatever the first two refuse falls to the third, which takes at
 * least one byte, so the loop ends on any input. Open font elements form a stack, and its top
 * colours the letters being added.
 */
#include "platform/text/Markup.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "platform/text/TextFormat.h"
#include "platform/text/Utf8.h"

namespace platform {
namespace {

using Color = std::optional<std::uint32_t>;

constexpr std::size_t kLongestReference = 10;  // "&#x10FFFF;"
constexpr std::pair<std::string_view, char32_t> kNamedReferences[] = {
    {"lt", U'<'}, {"gt", U'>'}, {"amp", U'&'}, {"quot", U'"'}, {"apos", U'\''}, {"nbsp", 0xA0},
};

void append(Letters& letters, std::string_view text, Color color) {
    char32_t previous = 0;
    for (const char32_t code : decodeUtf8(text)) {
        // A CR becomes the line break at once and an LF right behind it is dropped, so "a\r\nb"
        // has one break and "a\n\nb" has two. `previous` must hold the code as read, not as
        // replaced, or the second LF of a pair would look the same as one after a CR.
        if (code != U'\n' || previous != U'\r') letters.push_back({code == U'\r' ? U'\n' : code, color});
        previous = code;
    }
}

// Changes ASCII letters only, so the bytes of longer UTF-8 sequences stay intact and no locale
// plays a part.
std::string lowerCase(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

/// The character that "&name;" stands for.
std::optional<char32_t> referencedCharacter(std::string_view name) {
    for (const auto& [known, code] : kNamedReferences) {
        if (name == known) return code;
    }
    if (!name.starts_with('#')) return std::nullopt;
    const bool isHex = name.starts_with("#x");
    name.remove_prefix(isHex ? 2 : 1);
    std::uint32_t code = 0;
    const char* end = name.data() + name.size();
    const auto [stop, error] = std::from_chars(name.data(), end, code, isHex ? 16 : 10);
    // The number must fill the whole name: "#x41" loses its two-character prefix and gives 0x41,
    // 'A', while "#12a" stops early and is refused. Overflow and missing digits come back as
    // errors.
    if (error != std::errc{} || stop != end || code == 0 || code > 0x10FFFF) return std::nullopt;
    return code;
}

// Expects a tag in lower case. From `font color="#ff0000"` it skips the equals sign and the quote,
// then takes all up to the next quote, blank or slash. When nothing ends the value, `substr` clips
// the oversized count to the rest of the tag.
Color colorAttribute(std::string_view tag) {
    constexpr std::string_view kName = "color";
    const std::size_t name = tag.find(kName);
    if (name == tag.npos) return std::nullopt;
    const std::size_t value = tag.find_first_not_of("= \t\"'", name + kName.size());
    if (value == tag.npos) return std::nullopt;
    return parseColor(tag.substr(value, tag.find_first_of(" \t\"'/", value) - value));
}

class MarkupReader {
public:
    // Keeps a view, so the text must outlive the reader.
    explicit MarkupReader(std::string_view text) : rest_(text) {}

    Letters read() && {
        while (!rest_.empty()) {
            if (!takeTag() && !takeReference()) takeText();
        }
        return std::move(letters_);
    }

private:
    Color color() const { return colors_.empty() ? std::nullopt : colors_.back(); }

    void takeText() {
        // The search starts at 1 because a '<' or '&' in front has already been refused as markup
        // and is to be shown. `min` turns "not found" into the rest of the text.
        const std::size_t length = std::min(rest_.find_first_of("<&", 1), rest_.size());
        append(letters_, rest_.substr(0, length), color());
        rest_.remove_prefix(length);
    }

    bool takeReference() {
        if (!rest_.starts_with('&')) return false;
        // Looking no further than the longest reference keeps a text full of ampersands linear.
        const std::size_t end = rest_.substr(0, kLongestReference).find(';');
        if (end == rest_.npos) return false;
        const auto code = referencedCharacter(rest_.substr(1, end - 1));
        if (!code) return false;
        letters_.push_back({*code, color()});
        rest_.remove_prefix(end + 1);
        return true;
    }

    bool takeTag() {
        if (!rest_.starts_with('<')) return false;
        // Another '<' ends the search too. In "a < b <br>" the first '<' meets the second before
        // any '>', so it is shown and the `<br>` is still read. It also keeps many unclosed '<'
        // from each scanning the whole rest.
        const std::size_t end = rest_.find_first_of("<>", 1);
        if (end == rest_.npos || rest_[end] != '>') return false;
        const bool closes = rest_[1] == '/';
        const std::size_t start = closes ? 2 : 1;
        const std::string tag = lowerCase(rest_.substr(start, end - start));
        // A name has to begin with a letter, so "<3>" and "<>" remain text.
        if (tag.empty() || tag.front() < 'a' || tag.front() > 'z') return false;
        apply(tag, closes);
        rest_.remove_prefix(end + 1);
        return true;
    }

    void apply(std::string_view tag, bool closes) {
        const std::string_view name = tag.substr(0, tag.find_first_of(" \t\r\n/"));
        if (name == "br" || (name == "p" && closes)) {
            letters_.push_back({U'\n', color()});
        } else if (name == "font" && !closes) {
            const Color given = colorAttribute(tag);
            // A font without a readable colour repeats the enclosing one, so that its closing tag
            // has an entry of its own to pop.
            colors_.push_back(given ? given : color());
        } else if (name == "font" && !colors_.empty()) {
            colors_.pop_back();
        }
    }

    std::string_view rest_;
    Letters letters_;
    std::vector<Color> colors_;  // one for each open <font>
};

}  // namespace

Letters readLiteral(std::string_view text) {
    Letters letters;
    append(letters, text, std::nullopt);
    return letters;
}

Letters readMarkup(std::string_view text) {
    return MarkupReader(text).read();
}

std::string escapeMarkup(std::string_view text) {
    std::string escaped;
    // Quotes need no escape, because the reader takes them as they stand between tags.
    for (const char c : text) {
        switch (c) {
            case '<': escaped += "&lt;"; break;
            case '>': escaped += "&gt;"; break;
            case '&': escaped += "&amp;"; break;
            default: escaped += c;
        }
    }
    return escaped;
}

std::string plainText(const Letters& letters) {
    std::u32string characters;
    characters.reserve(letters.size());
    for (const Letter& letter : letters) characters += letter.code;
    return encodeUtf8(characters);
}

}  // namespace platform
