#pragma once

#include <string>
#include <string_view>

namespace pack {

/// Straight (not premultiplied) channels from 0 to 1.
struct Colour {
    double r = 0, g = 0, b = 0, a = 1;

    /// Reads `#rgb`, `#rrggbb` or `#rrggbbaa`.
    static Colour parse(std::string_view text);
    std::string text() const;

    Colour mix(const Colour& other, double amount) const;
    /// Lights lean warm and shades lean cool, which keeps everything drawn from one colour in the same key.
    Colour light(double amount) const { return mix({1, .99, .93, a}, amount); }
    Colour dark(double amount) const { return mix({.04, .02, .09, a}, amount); }
    Colour fade(double alpha) const { return {r, g, b, a * alpha}; }
};

}  // namespace pack
