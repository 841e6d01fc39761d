#pragma once

#include <string>

namespace pack {

/// The value of `A>B>C` at a time from 0 to 1. The keys are evenly spaced, and each may be several numbers, with or
/// without a percent sign, joined by commas or an `x`. A text without `>` is its own value.
std::string keyframeValue(const std::string& keys, double time);

}  // namespace pack
