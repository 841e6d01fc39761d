#pragma once

#include <map>
#include <string>
#include <string_view>

namespace platform {

/// Named styles, read from rules such as `title, .note { font: font_main; size: 20 }`. A selector's leading dot and a
/// value's quotes are dropped, later rules add to earlier ones, and whatever is not a rule or a property is skipped.
class StyleSheet {
public:
    using Style = std::map<std::string, std::string, std::less<>>;

    StyleSheet() = default;
    explicit StyleSheet(std::string_view text);

    /// Null when the sheet has no such style.
    const Style* style(std::string_view name) const;

private:
    void addRule(std::string_view selectors, std::string_view properties);

    std::map<std::string, Style, std::less<>> styles_;
};

}  // namespace platform
