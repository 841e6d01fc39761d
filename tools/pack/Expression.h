#pragma once

#include <string>
#include <string_view>

#include "Scope.h"

namespace pack {

std::string evaluate(std::string_view expression, const Scope& scope);

/// The text with every `{expression}` replaced by its value. `{X}`, `{}` and `{"` are left as they are.
std::string interpolate(std::string_view text, const Scope& scope);

}  // namespace pack
