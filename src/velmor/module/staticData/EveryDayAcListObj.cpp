/*
 * Picks one weekday's windows out of the event's `Date` text, in the order written there.
 */
#include "velmor/module/staticData/EveryDayAcListObj.h"

#include "platform/value/Number.h"
#include "platform/value/Text.h"

namespace velmor::model {

std::vector<DayWindow> EveryDayAcListObj::windowsOn(int weekday) const {
    const std::vector<std::string> parts = split(Date, "|");
    std::vector<DayWindow> windows;
    // An incomplete triple at the end is dropped: five parts give one window at most.
    for (std::size_t i = 0; i + 2 < parts.size(); i += 3) {
        if (parseInt(parts[i]) == weekday) windows.push_back(DayWindow::parse(parts[i + 1], parts[i + 2]));
    }
    return windows;
}

}  // namespace velmor::model
