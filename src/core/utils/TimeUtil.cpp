/*
 * Words durations as text by integer division and remainder on shared unit lengths in seconds. The
 * functions differ in their largest unit and in whether they leave out units that are zero.
 */
#include "core/utils/TimeUtil.h"

#include <fmt/format.h>

#include <cmath>

#include "platform/value/Number.h"

namespace velmor::TimeUtil {
namespace {

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;

}  // namespace

std::string format(int milliseconds) {
    // The fraction of a second is cut off, so 1999 ms shows as "00:01".
    const int seconds = milliseconds / 1000;
    return fmt::format("{:02}:{:02}", seconds / kMinute, seconds % kMinute);
}

std::string formatShortTime(int seconds) {
    // 90,061 seconds is 25 hours, 1 minute and 1 second; the remainder of one unit feeds the
    // division by the next.
    return fmt::format("{:02}:{:02}:{:02}", seconds / kHour, seconds % kHour / kMinute, seconds % kMinute);
}

int getDay(double seconds) {
    return platform::toInt(std::floor(seconds / kDay));
}

std::string formatShortDayTime(int seconds, std::string_view dayWord, std::string_view hourWord,
                               std::string_view minuteWord, std::string_view secondWord) {
    std::string text;
    // Days and hours are left out independently: 86,400 seconds gives "01" and the day word, then
    // directly "00" minutes and "00" seconds.
    if (const int days = seconds / kDay) text += fmt::format("{:02}{}", days, dayWord);
    if (const int hours = seconds % kDay / kHour) text += fmt::format("{:02}{}", hours, hourWord);
    return text + fmt::format("{:02}{}{:02}{}", seconds % kHour / kMinute, minuteWord, seconds % kMinute, secondWord);
}

std::string formatTime(int seconds, std::string_view hourWord, std::string_view minuteWord, std::string_view secondWord,
                       std::string_view zeroText) {
    // The remainder is dropped, not rounded: 7199 seconds gives 1 with the hour word. Zero and
    // below fall through to `zeroText`.
    if (seconds >= kHour) return fmt::format("{}{}", seconds / kHour, hourWord);
    if (seconds >= kMinute) return fmt::format("{}{}", seconds / kMinute, minuteWord);
    if (seconds > 0) return fmt::format("{}{}", seconds, secondWord);
    return std::string(zeroText);
}

}  // namespace velmor::TimeUtil
