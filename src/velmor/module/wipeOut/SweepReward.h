#pragma once

#include "velmor/module/CountItem.h"

namespace velmor::model {

/// What one sweep run has won.
struct SweepReward {
    double exp = 0;
    double gold = 0;
    std::vector<CountItem> awardList;  ///< The cards, then the items.
    int index = 0;                     ///< The number of the run, which the popup fills in.
};

}  // namespace velmor::model
