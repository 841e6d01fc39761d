#pragma once

#include "platform/value/Value.h"
#include "velmor/command/VelmorCommand.h"

namespace velmor {

/// Lists the quests of the role login.
class InitTaskListCommand : public VelmorCommand {
public:
    void execute(const Value& quests);
};

/// Applies a reply's quest section: `del` is a quest that was claimed, `update` maps quest ids to progress.
class UpdateTaskDataCommand : public VelmorCommand {
public:
    void execute(const Value& section);
};

}  // namespace velmor
