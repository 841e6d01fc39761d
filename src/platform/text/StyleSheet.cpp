/*
 * Reads a sheet in one forward pass after cutting out the comments. Rules, selectors and
 * properties are views sliced off the front at their delimiters, and they are copied only when
 * stored. A missing delimiter yields the rest of the text instead of an error.
 */
#include "platform/text/StyleSheet.h"

namespace platform {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

/// Takes what stands before `delimiter`, and the delimiter, off the front of `text`; everything when there is none.
std::string_view takeUntil(std::string_view& text, std::string_view delimiter) {
    const std::size_t end = text.find(delimiter);
    const std::string_view taken = text.substr(0, end);
    text.remove_prefix(end == text.npos ? text.size() : end + delimiter.size());
    return taken;
}

std::string_view trim(std::string_view text, std::string_view padding) {
    const std::size_t first = text.find_first_not_of(padding);
    return first == text.npos ? std::string_view{} : text.substr(first, text.find_last_not_of(padding) - first + 1);
}

std::string withoutComments(std::string_view text) {
    std::string kept;
    while (!text.empty()) {
        kept += takeUntil(text, "/*");
        // A comment that is never closed swallows the rest of the sheet.
        takeUntil(text, "*/");
    }
    return kept;
}

}  // namespace

StyleSheet::StyleSheet(std::string_view text) {
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    // The views in the loop point into this string, so it has to outlive them.
    const std::string rules = withoutComments(text);
    for (std::string_view rest = rules; !rest.empty();) {
        std::string_view rule = takeUntil(rest, "}");
        const std::string_view selectors = takeUntil(rule, "{");
        addRule(selectors, rule);
    }
}

const StyleSheet::Style* StyleSheet::style(std::string_view name) const {
    const auto found = styles_.find(name);
    return found == styles_.end() ? nullptr : &found->second;
}

void StyleSheet::addRule(std::string_view selectors, std::string_view properties) {
    Style given;
    while (!properties.empty()) {
        std::string_view property = takeUntil(properties, ";");
        // Taking the name leaves the value in `property`. Only the first colon splits, so "src:
        // a:b" gives the value "a:b".
        const std::string_view name = trim(takeUntil(property, ":"), " \t\r\n");
        const std::string_view value = trim(property, " \t\r\n\"'");
        if (!name.empty() && !value.empty()) given[std::string(name)] = value;
    }
    // A rule without a usable property creates no style, so its names are still unknown to
    // `style`.
    while (!selectors.empty() && !given.empty()) {
        Style& style = styles_[std::string(trim(takeUntil(selectors, ","), " \t\r\n."))];
        // Merges by property: after `a{x:1;y:2} a{y:3}` the style has x 1 and y 3.
        for (const auto& [name, value] : given) style[name] = value;
    }
}

}  // namespace platform
