#pragma once

#include <string>
#include <string_view>

/// Texts of countdowns and durations, which are never negative.
namespace velmor::TimeUtil {

/// Minutes and seconds, the minutes not wrapped into hours: "100:00".
std::string format(int milliseconds);

/// Hours, minutes and seconds, the hours not wrapped into days: "25:01:01".
std::string formatShortTime(int seconds);

/// The whole days in `seconds`, rounded down.
int getDay(double seconds);

/// Days and hours unless they are 0, then minutes and seconds; each has two digits and is followed by its word.
std::string formatShortDayTime(int seconds, std::string_view dayWord = ":", std::string_view hourWord = ":",
                               std::string_view minuteWord = ":", std::string_view secondWord = ":");

/// The largest unit that is not 0, followed by its word.
std::string formatTime(int seconds, std::string_view hourWord, std::string_view minuteWord, std::string_view secondWord,
                       std::string_view zeroText);

}  // namespace velmor::TimeUtil
