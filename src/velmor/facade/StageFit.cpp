/*
 * Scales the design stage by one factor for both axes, so it is never distorted, and centres it on
 * the screen.
 */
#include "velmor/facade/StageFit.h"

#include <algorithm>
#include <cmath>

#include "platform/value/Number.h"
#include "velmor/Config.h"

namespace velmor {

StageFit fitStage(Size screen, bool isTablet) {
    const double across = screen.width / Config::SWF_W;
    const double down = screen.height / Config::SWF_H;
    const double factor = isTablet ? std::min(across, down) : std::max(across, down);
    const double width = Config::SWF_W * factor;
    const double height = Config::SWF_H * factor;
    // A stage larger than the screen gets a negative origin, which is why the left padding below
    // takes the absolute value.
    const Rect viewport{(screen.width - width) / 2, (screen.height - height) / 2, width, height};

    const double contentScale = width / Config::SWF_W;
    // For a 1000 by 500 stage on a 2000 by 1250 phone the factor is 2.5, the width 2500 and x
    // -250, giving paddings of 100 and 200.
    return {.viewport = viewport,
            .paddingLeft = isTablet ? 0 : toInt(std::abs(viewport.x) / contentScale),
            .paddingRight = std::max(0, toInt((width - screen.width) / contentScale))};
}

}  // namespace velmor
