#pragma once

#include "core/Platform.h"
#include "platform/display/Geometry.h"

namespace velmor {

/// How the design stage lies on a screen.
struct StageFit {
    Rect viewport;     ///< In screen pixels.
    int paddingLeft;   ///< Design units cut off at each side edge.
    int paddingRight;  ///< Design units cut off at both side edges together.
};

/// A tablet shows the whole stage, with bars ("showAll"); a phone is filled, and the overflow is cut ("noBorder").
StageFit fitStage(Size screen, bool isTablet);

}  // namespace velmor
