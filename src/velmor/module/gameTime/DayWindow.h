#pragma once

#include <string_view>

namespace velmor::model {

/// What the server's wall clock reads.
struct DayTime {
    static DayTime at(double serverTime);

    int weekday = 1;  ///< 1 (Monday) to 7.
    int time = 0;     ///< Hours times 100 plus minutes: 9:05 is 905.
};

/// A span of a day in the manner of `DayTime::time`. Both ends count, so 13:00 lasts until 13:00:59.
struct DayWindow {
    /// From two texts like "09:00".
    static DayWindow parse(std::string_view begin, std::string_view end);

    bool holds(int time) const { return begin <= time && time <= end; }

    int begin = 0;
    int end = 0;
};

}  // namespace velmor::model
