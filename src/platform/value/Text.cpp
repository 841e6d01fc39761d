/*
 * Splits, trims and replaces within texts, byte by byte and without regard to locale.
 */
#include "platform/value/Text.h"

#include <fmt/format.h>

namespace platform {

std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // An empty separator would match everywhere without progress, so the text stays whole.
    while (!separator.empty()) {
        const auto end = text.find(separator);
        if (end == std::string_view::npos) break;
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string_view trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string replaceAll(std::string_view text, std::string_view what, std::string_view with) {
    // Replacements are not searched again: "aa" with "a" replaced by "ab" gives "abab".
    return fmt::to_string(fmt::join(split(text, what), with));
}

}  // namespace platform
