#include "core/utils/RegExpTool.h"

#include <regex>

#include "platform/value/Text.h"

namespace velmor::RegExpTool {
namespace {

constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

bool matches(std::string_view text, const char* pattern) {
    return std::regex_match(text.begin(), text.end(), std::regex(pattern));
}

bool holds(std::string_view text, const char* pattern) {
    return std::regex_search(text.begin(), text.end(), std::regex(pattern));
}

bool hasLength(std::string_view text, int minimum, int maximum) {
    int units = 0;
    for (const unsigned char byte : text) {
        const bool continuesCharacter = (byte & 0xC0) == 0x80;
        const bool needsSurrogatePair = byte >= 0xF0;
        if (!continuesCharacter) units += needsSurrogatePair ? 2 : 1;
    }
    return units >= minimum && units <= maximum;
}

bool hasChinese(std::string_view text) {
    // UTF-8 sorts as its code points do, and no other sequence begins with the lead bytes of this range.
    constexpr std::string_view kFirst = "\u4E00";
    constexpr std::string_view kLast = "\u9FA5";
    for (size_t at = 0; at + kFirst.size() <= text.size(); ++at) {
        const std::string_view character = text.substr(at, kFirst.size());
        if (character >= kFirst && character <= kLast) return true;
    }
    return false;
}

bool isPlainWord(std::string_view text) {
    return text.find_first_of(kWhiteSpace) == text.npos && text.find_first_of("'\"") == text.npos;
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
    return hasLength(text, minimum, maximum) && !holds(text, "[^A-Za-z]");
}

bool checkEmail(std::string_view text) {
    return holds(text, R"(\w@\w+([-.]\w+)*\.\w)");
}

bool checkTel(std::string_view text) {
    return holds(text, R"(\d{3}-\d{8}|\d{4}-\d{7})");
}

bool checkPhone(std::string_view text) {
    return matches(text, R"(1[35]\d{9})");
}

bool checkIdCard(std::string_view text) {
    return holds(text, R"(\d{15})");
}

bool checkNumber(std::string_view text) {
    return !text.empty() && !holds(text, R"(\D)");
}

std::string strReplace(const std::string& text, const std::string& pattern, const std::string& replacement) {
    return std::regex_replace(text, std::regex(pattern), replacement);
}

std::string trim(std::string_view text) {
    return std::string(platform::trim(text));
}

}  // namespace velmor::RegExpTool
