/*
 * Cuts source text into lines, pieces, settings and numbers for the readers of the pack. `lines`
 * joins continued lines and remembers where each began; `findOutside` is the base of
 * `splitOutside` and `words`, which leave quoted and braced parts whole. Nothing here keeps state,
 * but `trim` returns a view into its argument, which must outlive the result.
 */
#include "Source.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace pack {

std::string SourceFile::stem() const {
    // Without a slash `rfind` gives `npos`, and adding 1 wraps to 0, so the whole path is the
    // name. `icons/sword.v2.svg` gives `sword.v2`.
    const std::string name = path.substr(path.rfind('/') + 1);
    return name.substr(0, name.rfind('.'));
}

std::vector<Line> SourceFile::lines(bool dropTrailingComments) const {
    std::vector<Line> result;
    int number = 0;
    for (const std::string& raw : split(text, '\n')) {
        // Skipped lines count too, so places match the file. A joined line keeps the place of its
        // first part.
        ++number;
        std::string_view line = trim(raw);
        // An indented line may start with a colour.
        if (line.empty() || raw.front() == '#' || line == "#" || line.starts_with("# ")) continue;
        // The blanks around the sign are needed, so a colour such as `#ff0000` is not taken for a
        // comment.
        if (dropTrailingComments) line = trim(line.substr(0, line.find(" # ")));
        const bool continues = (raw.front() == ' ' || raw.front() == '\t') && !result.empty();
        if (continues) {
            result.back().text.append(" ").append(line);
        } else {
            result.push_back({{path, number}, std::string(line)});
        }
    }
    return result;
}

std::string_view trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r";
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// N separators give N + 1 pieces, empty ones included; an empty text gives one empty piece.
std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
        pieces.emplace_back(text.substr(0, end));
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string replaceAll(std::string text, std::string_view from, std::string_view to) {
    // Moving on by `to.size()` skips the new text, so replacing "a" with "aa" ends. `from` must
    // not be empty.
    for (size_t i = 0; (i = text.find(from, i)) != text.npos; i += to.size()) text.replace(i, from.size(), to);
    return text;
}

size_t findOutside(std::string_view text, char separator) {
    // In `a{b,c},d` the first comma found is at 6, not 3. Braces inside quotes do not count, and a
    // quote that is never closed hides every separator after it.
    char quote = 0;
    int depth = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '"' || c == '`') {
            quote = c;
        } else if (c == '{' || c == '}') {
            depth += c == '{' ? 1 : -1;
        } else if (c == separator && depth <= 0) {
            return i;
        }
    }
    return text.npos;
}

std::vector<std::string> splitOutside(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (size_t end; (end = findOutside(text, separator)) != text.npos; text.remove_prefix(end + 1)) {
        pieces.emplace_back(trim(text.substr(0, end)));
    }
    pieces.emplace_back(trim(text));
    return pieces;
}

std::vector<std::string> words(std::string_view text) {
    std::vector<std::string> pieces = splitOutside(text, ' ');
    std::erase(pieces, "");
    return pieces;
}

bool isQuoted(std::string_view text, char quote) {
    // The length check keeps a single quote sign from counting as both ends.
    return text.size() >= 2 && text.front() == quote && text.back() == quote;
}

std::string unquote(std::string_view text, char quote) {
    return std::string(isQuoted(text, quote) ? text.substr(1, text.size() - 2) : text);
}

Setting readSetting(std::string_view text) {
    // `step=.2` gives the key `step` and the value `.2`. A blank before the equals sign leaves the
    // key empty and returns the text as it came. The `unsigned char` matters because `isalnum` is
    // undefined for negative values.
    const auto end =
        std::find_if(text.begin(), text.end(), [](unsigned char c) { return !std::isalnum(c) && c != '_'; });
    if (end == text.begin() || end == text.end() || *end != '=') return {"", std::string(text)};
    return {std::string(text.begin(), end), std::string(trim({end + 1, text.end()}))};
}

std::optional<double> parseNumber(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up, so `12px` and ` 1` are no numbers. `from_chars` accepts
    // `inf` and `nan`, which the last test turns away.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

double toNumber(std::string_view text) {
    if (const auto value = parseNumber(text)) return *value;
    throw Fault("'" + std::string(text) + "' is not a number");
}

}  // namespace pack
