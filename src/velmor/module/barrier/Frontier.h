#pragma once

#include "velmor/module/barrier/BarrierObj.h"

/// The frontier is the stage that marks how far the player has come.
namespace velmor::model {

/// The first stage that is locked or not passed, or else the last. Null only without stages.
Ref<BarrierObj> normalFrontier(const Rows<BarrierObj>& normal);

/// An elite stage counts only once it is open and its normal stage is passed. Null until the first normal stage is.
Ref<BarrierObj> eliteFrontier(const Rows<BarrierObj>& normal, const Rows<BarrierObj>& elite);

}  // namespace velmor::model
