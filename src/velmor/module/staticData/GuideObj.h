#pragma once

#include "velmor/module/ConfigTable.h"

namespace velmor::model {

/// A row of guide.dat: a step of the tutorial.
class GuideObj {
public:
    static Table<GuideObj> table();

    int BaseId = 0;
    std::string Type;  ///< "Init" or "Level".
    int Level = 0;
    std::string Event;  ///< The mediator that the step waits for, if any.
    std::string Rect;   ///< The touch hole as "x|y|width|height", if any.
    std::string Text;   ///< A text id.
    int Step = 0;       ///< When not 0, the progress that the server records.
    int Position = 0;   ///< The hole's x is from the stage (0), the left edge (1) or the right edge (2).
};

}  // namespace velmor::model
