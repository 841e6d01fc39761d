#pragma once

#include "velmor/command/VelmorCommand.h"
#include "velmor/events/AssetEvent.h"

namespace velmor {

/// Keeps the formation library in step with the formation.
class UpdateGameAssetsCommand : public VelmorCommand {
public:
    void execute(const FormationChange& change);
};

}  // namespace velmor
