/*
 * Converts between times in milliseconds since 1970 and calendar fields. toSeconds first brings an
 * incoming time into range; getTimestampDate then reads it in the server's fixed zone, and
 * getLocalDate in the device's own. The two text functions build on getLocalDate, and getLocalTime
 * goes the other way.
 */
#include "core/utils/DateUtil.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <ctime>

namespace velmor::DateUtil {
namespace {

constexpr std::time_t kServerZoneSeconds = 8 * 60 * 60;
constexpr int kFirstYear = 1900;

/// Times come from the server, so they are held within what the calendar functions can express.
std::time_t toSeconds(double time) {
    constexpr double kFarthestTime = 8.64e15;
    // The clamp would let NaN through, and converting that to an integer is undefined.
    if (std::isnan(time)) return 0;
    // Rounds down before 1970 too: -1500 gives -2, where a plain cast would give -1.
    return static_cast<std::time_t>(std::floor(std::clamp(time, -kFarthestTime, kFarthestTime) / 1000));
}

WallClock toWallClock(const std::tm& fields) {
    return {.year = fields.tm_year + kFirstYear,
            .month = fields.tm_mon + 1,
            .day = fields.tm_mday,
            .hours = fields.tm_hour,
            .minutes = fields.tm_min,
            .seconds = fields.tm_sec,
            .weekday = fields.tm_wday};
}

}  // namespace

std::string getGreenwichDate(double time) {
    const WallClock date = getLocalDate(time);
    return fmt::format("{}-{}-{}", date.year, date.month, date.day);
}

std::string getGreenwichDateTime(double time) {
    const WallClock date = getLocalDate(time);
    return fmt::format("{} {:02}:{:02}", getGreenwichDate(time), date.hours, date.minutes);
}

WallClock getTimestampDate(double time) {
    // Shifting by eight hours and then reading as UTC gives the server's wall clock whatever the
    // device's zone: time 0 reads as 08:00 on 1 January 1970.
    const std::time_t seconds = toSeconds(time) + kServerZoneSeconds;
    std::tm fields{};
    gmtime_r(&seconds, &fields);
    return toWallClock(fields);
}

WallClock getLocalDate(double time) {
    const std::time_t seconds = toSeconds(time);
    std::tm fields{};
    localtime_r(&seconds, &fields);
    return toWallClock(fields);
}

// The weekday is ignored, and a field out of range carries over: 32 January becomes 1 February.
double getLocalTime(const WallClock& date) {
    std::tm fields{};
    fields.tm_year = date.year - kFirstYear;
    fields.tm_mon = date.month - 1;
    fields.tm_mday = date.day;
    fields.tm_hour = date.hours;
    fields.tm_min = date.minutes;
    fields.tm_sec = date.seconds;
    fields.tm_isdst = -1;  // Whichever applies on that date.
    return static_cast<double>(std::mktime(&fields)) * 1000;
}

}  // namespace velmor::DateUtil
