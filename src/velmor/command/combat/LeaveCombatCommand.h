#pragma once

#include "velmor/command/VelmorCommand.h"

namespace velmor {

/// Ends a fight: frees its art, takes the return route and shows the role what it has gained.
class LeaveCombatCommand : public VelmorCommand {
public:
    void execute();

private:
    void releaseAssets();
    void dismissHelperLater();
};

}  // namespace velmor
