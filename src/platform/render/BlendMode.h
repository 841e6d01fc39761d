#pragma once

#include <cstdint>

namespace platform {

/// How an object's pixels join those beneath it. `Auto` takes the parent's mode.
enum class BlendMode : std::uint8_t { Auto, Normal, Add, Multiply, Screen };

}  // namespace platform
