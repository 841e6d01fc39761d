#pragma once

#include "velmor/command/VelmorCommand.h"
#include "velmor/events/NetEvent.h"

namespace velmor {

/// Sends a request that passes its method's pre-check.
class WebRequestCommand : public VelmorCommand {
public:
    void execute(const WebRequest& request);
};

}  // namespace velmor
