#pragma once

#include <string_view>

/// The server's clock, which is eight hours ahead of UTC.
namespace devserver {

inline constexpr double kSecondsADay = 86400;
inline constexpr double kServerZoneOffset = 8 * 3600;

/// "12:30" as seconds since midnight.
int secondsOf(std::string_view clockText);

}  // namespace devserver
