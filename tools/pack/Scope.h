#pragma once

#include <map>
#include <string>
#include <string_view>

#include "Colour.h"

namespace pack {

/// Named values. The outermost scope is the palette; a scope must not outlive its parent.
class Scope {
public:
    explicit Scope(const Scope* parent = nullptr) : parent_(parent) {}

    void set(const std::string& name, std::string value) { values_[name] = std::move(value); }
    void set(const std::string& name, double value);
    const std::string* find(std::string_view name) const;

    /// The palette's colour of that name, or else the text itself.
    std::string fromPalette(const std::string& text) const;
    Colour colour(const std::string& text) const { return Colour::parse(fromPalette(text)); }

private:
    const Scope* parent_;
    std::map<std::string, std::string, std::less<>> values_;
};

/// At most four decimals, and no point in a whole number.
std::string formatNumber(double value);

}  // namespace pack
