#pragma once

#include "velmor/command/VelmorCommand.h"
#include "velmor/events/MallEvent.h"

namespace velmor {

/// The one road by which anything of the mall or the altar is bought. The first check that fails shows its alert, and
/// nothing is sent.
class BuyItemCommand : public VelmorCommand {
public:
    void execute(const Purchase& purchase);
};

}  // namespace velmor
