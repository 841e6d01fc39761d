#pragma once

#include <string>

namespace velmor {

/// What a calendar and a clock on the wall read at one instant.
struct WallClock {
    int year = 1970;
    int month = 1;  ///< 1 to 12
    int day = 1;    ///< of the month, from 1
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    int weekday = 4;  ///< 0 (Sunday) to 6

    bool operator==(const WallClock&) const = default;
};

/// Calendar dates. Every `time` is in milliseconds since 1970-01-01 UTC.
namespace DateUtil {

/// The date in the device's time zone: "2014-3-5".
std::string getGreenwichDate(double time);

/// The date and time in the device's time zone: "2014-3-5 06:13".
std::string getGreenwichDateTime(double time);

/// The game server's wall clock (UTC+8), whatever the device's time zone.
WallClock getTimestampDate(double time);

/// The wall clock of the device's time zone.
WallClock getLocalDate(double time);

/// The instant at which the device's wall clock reads `date`. Fields beyond their range roll over (day 32 of March is
/// the first of April); the weekday is ignored.
double getLocalTime(const WallClock& date);

}  // namespace DateUtil
}  // namespace velmor
