#pragma once

#include "platform/value/Value.h"
#include "velmor/command/VelmorCommand.h"

namespace velmor {

/// Sets the counts at role login, and lets the cards see the stacks.
class InitBackpackCommand : public VelmorCommand {
public:
    void execute(const Value& counts);
};

/// Applies a reply's section {item id: new total}.
class UpdateBackpackCommand : public VelmorCommand {
public:
    void execute(const Value& counts);
};

}  // namespace velmor
