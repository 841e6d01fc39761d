#pragma once

#include <string>
#include <vector>

#include "Sounds.h"

namespace pack {

inline constexpr int kSampleRate = 32000;

/// Mono samples in a small room, brought to the pack's one soft level.
std::vector<float> synthesise(const Sound& sound);

std::string encodeMp3(const std::vector<float>& samples);

}  // namespace pack
