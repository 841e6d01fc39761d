#pragma once

#include "velmor/command/VelmorCommand.h"
#include "velmor/events/WipeOutEvent.h"

namespace velmor {

/// Starts or stops the sweep of the open sweep popup.
class WipeoutCommand : public VelmorCommand {
public:
    void execute(const WipeoutOrder& order);
};

}  // namespace velmor
