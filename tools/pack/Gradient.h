#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Colour.h"

namespace pack {

struct GradientStop {
    Colour colour;
    std::optional<double> place;
};

/// An SVG paint whose id spells out the gradient, so that a shape needs no `<defs>` of its own.
/// `kind` is "down", "across" or "radial".
std::string gradientFill(std::string_view kind, const std::vector<GradientStop>& stops);

/// The elements that define every `gradientFill` used in the markup.
std::string gradientDefinitions(std::string_view svg);

}  // namespace pack
