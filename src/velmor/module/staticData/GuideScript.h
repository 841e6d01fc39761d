#pragma once

#include "velmor/module/staticData/GuideObj.h"

namespace velmor::model {

/// The tutorial's steps: those of the introduction, and those that a level starts.
struct GuideScript {
    /// The introduction is over once a role's `GuideNum` has reached its last step.
    bool isIntroductionDone(int guideNum) const { return guideNum >= static_cast<int>(init.size()) - 1; }

    Rows<GuideObj> init;
    std::map<int, Rows<GuideObj>> level;
};

}  // namespace velmor::model
