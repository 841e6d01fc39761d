/*
 * Keeps named values as text and looks them up from the inner scope outwards.
 */
#include "Scope.h"

#include <fmt/core.h>

namespace pack {

void Scope::set(const std::string& name, double value) {
    set(name, formatNumber(value));
}

const std::string* Scope::find(std::string_view name) const {
    const auto found = values_.find(name);
    if (found != values_.end()) return &found->second;
    return parent_ ? parent_->find(name) : nullptr;
}

// Climbs to the outermost scope before looking, so a loop's name cannot hide a palette colour.
std::string Scope::fromPalette(const std::string& text) const {
    if (parent_) return parent_->fromPalette(text);
    const std::string* colour = find(text);
    return colour ? *colour : text;
}

std::string formatNumber(double value) {
    // 2.5 goes from "2.5000" to "2.5", 3 from "3.0000" over "3." to "3", and -0.00001 ends as "0".
    std::string text = fmt::format("{:.4f}", value);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text == "-0" ? "0" : text;
}

}  // namespace pack
