#pragma once

#include <string>

#include "velmor/command/VelmorCommand.h"

namespace velmor {

/// Frees what the release table lists for a mediator that has gone, then has its going announced.
class MediatorRemoveCommand : public VelmorCommand {
public:
    void execute(const std::string& mediator);
};

}  // namespace velmor
