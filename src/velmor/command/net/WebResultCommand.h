#pragma once

#include "velmor/command/VelmorCommand.h"
#include "velmor/events/NetEvent.h"

namespace velmor {

/// Hands a reply envelope to its pending call. A successful one first sets the game clock, feeds its sections to the
/// models and runs its method's row of the `ReplyTable`.
class WebResultCommand : public VelmorCommand {
public:
    void execute(const Value& envelope);

private:
    static Reply callback(const Value& envelope);
    static void applySections(const Value& data);
    static void applyRoleSection(const Value& section);
};

}  // namespace velmor
