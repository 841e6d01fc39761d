/*
 * Checks and cleans text typed into forms. The public checks combine a few private helpers: a
 * length test, a white space search, and a regular expression applied either to the whole text or
 * to any part of it. The expressions work on UTF-8 bytes, while lengths are counted in UTF-16
 * units. The checks just answer true or false, and the two editing functions return a new string.
 */
#include "core/utils/RegExpTool.h"

#include <algorithm>
#include <array>
#include <regex>

#include "platform/text/Utf8.h"

namespace velmor::RegExpTool {
namespace {

/// Unicode's white space in UTF-8, from the tab to the ideographic space that Chinese input types. No valid sequence
/// holds one of these inside it, so a search of the bytes finds whole characters only.
constexpr std::array<std::string_view, 25> kWhiteSpace{
    "\t",     "\n",     "\v",     "\f",     "\r",     " ",      "\u0085", "\u00A0", "\u1680",
    "\u2000", "\u2001", "\u2002", "\u2003", "\u2004", "\u2005", "\u2006", "\u2007", "\u2008",
    "\u2009", "\u200A", "\u2028", "\u2029", "\u202F", "\u205F", "\u3000"};

bool holdsWhiteSpace(std::string_view text) {
    return std::ranges::any_of(kWhiteSpace, [&](std::string_view blank) { return text.find(blank) != text.npos; });
}

/// The length of the white space that `text` begins with, or ends with.
std::size_t leadingWhiteSpace(std::string_view text) {
    // The order of the table does not matter, because none of its sequences is the beginning or
    // the end of another. At most one entry can fit.
    const auto found =
        std::ranges::find_if(kWhiteSpace, [&](std::string_view blank) { return text.starts_with(blank); });
    return found == kWhiteSpace.end() ? 0 : found->size();
}
std::size_t trailingWhiteSpace(std::string_view text) {
    const auto found = std::ranges::find_if(kWhiteSpace, [&](std::string_view blank) { return text.ends_with(blank); });
    return found == kWhiteSpace.end() ? 0 : found->size();
}

// The whole text must fit the pattern, so patterns passed here need no anchors. The expression is
// compiled again on each call.
bool matches(std::string_view text, const char* pattern) {
    return std::regex_match(text.begin(), text.end(), std::regex(pattern));
}

// One fitting part is enough, whatever surrounds it. To demand that all characters are of one
// kind, callers search for a character of another kind and negate the answer.
bool holds(std::string_view text, const char* pattern) {
    return std::regex_search(text.begin(), text.end(), std::regex(pattern));
}

bool hasLength(std::string_view text, int minimum, int maximum) {
    const auto units = static_cast<int>(platform::utf16Length(text));
    return units >= minimum && units <= maximum;
}

bool hasChinese(std::string_view text) {
    // UTF-8 sorts as its code points do, and no other sequence begins with the lead bytes of this range.
    constexpr std::string_view kFirst = "\u4E00";
    constexpr std::string_view kLast = "\u9FA5";
    // Steps by bytes rather than characters. Both bounds are three bytes long, so a three-byte
    // window can be compared with them directly, and a text shorter than that skips the loop.
    for (size_t at = 0; at + kFirst.size() <= text.size(); ++at) {
        const std::string_view character = text.substr(at, kFirst.size());
        if (character >= kFirst && character <= kLast) return true;
    }
    return false;
}

bool isPlainWord(std::string_view text) {
    return !holdsWhiteSpace(text) && text.find_first_of("'\"") == text.npos;
}

}  // namespace

bool checkUser(std::string_view text) {
    return matches(text, "[A-Za-z0-9_]{4,20}");
}

bool checkPassword(std::string_view text) {
    return hasLength(text, 6, 20) && isPlainWord(text);
}

bool checkRoleName(std::string_view text) {
    return hasLength(text, 2, 20) && isPlainWord(text);
}

bool chSt(std::string_view text, int minimum, int maximum) {
    return hasLength(text, minimum, maximum) && hasChinese(text);
}

bool enSt(std::string_view text, int minimum, int maximum) {
    // Bytes of non-ASCII characters also fall outside the letters, so accented text fails. An
    // empty text passes when `minimum` is 0 or less.
    return hasLength(text, minimum, maximum) && !holds(text, "[^A-Za-z]");
}

bool checkEmail(std::string_view text) {
    return holds(text, R"(\w@\w+([-.]\w+)*\.\w)");
}

bool checkTel(std::string_view text) {
    // Accepts an area code of three digits with eight more, or of four with seven more. Longer
    // texts pass too if they contain such a part.
    return holds(text, R"(\d{3}-\d{8}|\d{4}-\d{7})");
}

bool checkPhone(std::string_view text) {
    return matches(text, R"(1[35]\d{9})");
}

bool checkIdCard(std::string_view text) {
    return holds(text, R"(\d{15})");
}

bool checkNumber(std::string_view text) {
    // The empty text needs its own test, since a search for a non-digit finds nothing in it and
    // would let it pass.
    return !text.empty() && !holds(text, R"(\D)");
}

std::string strReplace(const std::string& text, const std::string& pattern, const std::string& replacement) {
    // `replacement` is a format string, in which "$1" stands for the first group and "$&" for the
    // match. A malformed pattern throws std::regex_error.
    return std::regex_replace(text, std::regex(pattern), replacement);
}

// Each pass removes one blank character, which may be one to three bytes long, until the helper
// answers 0. A text of nothing but white space ends up empty.
std::string trim(std::string_view text) {
    while (const std::size_t blank = leadingWhiteSpace(text)) text.remove_prefix(blank);
    while (const std::size_t blank = trailingWhiteSpace(text)) text.remove_suffix(blank);
    return std::string(text);
}

}  // namespace velmor::RegExpTool
