#pragma once

#include "velmor/command/login/RoleLoginCommand.h"

namespace velmor {

/// The role login of a device, which also asks for a week of daily reminders.
class MRoleLoginCommand : public RoleLoginCommand {
public:
    void execute(const Value& reply);
};

}  // namespace velmor
