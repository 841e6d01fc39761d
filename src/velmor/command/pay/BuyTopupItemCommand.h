/*
 * Starts the purchase of a top-up item and keeps nothing between runs.
 */
#pragma once

#include "velmor/command/VelmorCommand.h"
#include "velmor/events/PayEvent.h"

namespace velmor {

class BuyTopupItemCommand : public VelmorCommand {
public:
    void execute(const TopupPurchase& purchase);
};

}  // namespace velmor
