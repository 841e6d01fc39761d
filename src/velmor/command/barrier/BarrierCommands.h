#pragma once

#include "platform/value/Value.h"
#include "velmor/command/VelmorCommand.h"

namespace velmor {

/// Applies a pass section: clear counts by level id, under "1" for normal and "2" for elite levels.
class UpdateBarrierCommand : public VelmorCommand {
public:
    void execute(const Value& section);
};

}  // namespace velmor
