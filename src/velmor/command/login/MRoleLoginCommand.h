#pragma once

#include "velmor/command/login/RoleLoginCommand.h"

namespace velmor {

/// Whether a "user.login" reply has a role record that the game can be entered with.
inline bool holdsRoleRecord(const Value& reply) {
    return reply["initRole"].isMap();
}

/// The role login of a device, which also asks for a week of daily reminders.
class MRoleLoginCommand : public RoleLoginCommand {
public:
    void execute(const Value& reply);
};

}  // namespace velmor
