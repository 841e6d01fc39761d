/*
 * Reads colours from hex text, blends them as fractions and writes them back as hex.
 */
#include "Colour.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "Source.h"

namespace pack {

Colour Colour::parse(std::string_view text) {
    // A lone `#` passes this test and is refused by its length.
    const bool isHex = text.starts_with('#') && text.find_first_not_of("0123456789abcdefABCDEF", 1) == text.npos;
    if (!isHex || (text.size() != 4 && text.size() != 7 && text.size() != 9)) {
        throw Fault(fmt::format("'{}' is not a colour", text));
    }
    // A single digit is divided by 15, so `#f80` gives 8/15 for green, the same as 0x88/255.
    const size_t digits = text.size() == 4 ? 1 : 2;
    const auto channel = [&](size_t i) {
        return std::stoi(std::string(text.substr(1 + i * digits, digits)), nullptr, 16) / (digits == 1 ? 15.0 : 255.0);
    };
    return {channel(0), channel(1), channel(2), text.size() == 9 ? channel(3) : 1};
}

std::string Colour::text() const {
    // Clamped because a mix can leave the range. Alpha is written only when it rounds below 255.
    const auto byte = [](double channel) { return std::lround(std::clamp(channel, 0.0, 1.0) * 255); };
    const std::string opaque = fmt::format("#{:02x}{:02x}{:02x}", byte(r), byte(g), byte(b));
    return byte(a) == 255 ? opaque : fmt::format("{}{:02x}", opaque, byte(a));
}

// An amount of 0 gives this colour and 1 the other; amounts beyond that extrapolate.
Colour Colour::mix(const Colour& other, double amount) const {
    return {std::lerp(r, other.r, amount), std::lerp(g, other.g, amount), std::lerp(b, other.b, amount),
            std::lerp(a, other.a, amount)};
}

}  // namespace pack
