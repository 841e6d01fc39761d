#pragma once

#include "platform/value/Value.h"
#include "velmor/command/VelmorCommand.h"

namespace velmor {

/// Replaces the team by the one that the server states, and has the art of those who came and went loaded and freed.
class InitFormationListCommand : public VelmorCommand {
public:
    void execute(const Value& idsByPosition);
};

}  // namespace velmor
