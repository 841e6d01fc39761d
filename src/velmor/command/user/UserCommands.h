#pragma once

#include "platform/value/Value.h"
#include "velmor/command/VelmorCommand.h"

namespace velmor {

/// Applies a reply's role section to the player record.
class UpdateRoleDataCommand : public VelmorCommand {
public:
    void execute(const Value& section);
};

/// Applies a reply's day section: {base, barrier}.
class UpdateDayDataCommand : public VelmorCommand {
public:
    void execute(const Value& section);
};

/// Takes the list of servers in and opens the server screen.
class InitServerListCommand : public VelmorCommand {
public:
    void execute(const Value& reply);
};

}  // namespace velmor
