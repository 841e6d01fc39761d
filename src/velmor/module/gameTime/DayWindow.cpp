/*
 * Brings clock readings and window texts to the same whole numbers, so that a plain comparison
 * decides: "09:05" loses its colon and reads 905, as do 9 hours and 5 minutes.
 */
#include "velmor/module/gameTime/DayWindow.h"

#include "core/utils/DateUtil.h"
#include "platform/value/Number.h"
#include "platform/value/Text.h"

namespace velmor::model {
namespace {

constexpr int kSunday = 7;

int parseTime(std::string_view text) {
    return platform::parseInt(platform::replaceAll(text, ":", ""));
}

}  // namespace

DayTime DayTime::at(double serverTime) {
    // The clock wants milliseconds and gives Sunday as 0, which becomes 7 below.
    const WallClock clock = DateUtil::getTimestampDate(serverTime * 1000);
    return {.weekday = clock.weekday == 0 ? kSunday : clock.weekday, .time = clock.hours * 100 + clock.minutes};
}

DayWindow DayWindow::parse(std::string_view begin, std::string_view end) {
    return {parseTime(begin), parseTime(end)};
}

}  // namespace velmor::model
