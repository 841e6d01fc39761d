#pragma once

#include "velmor/command/VelmorCommand.h"
#include "velmor/events/LoginEvent.h"

namespace velmor {

/// Starts a login method.
class UserLoginCommand : public VelmorCommand {
public:
    void execute(const UserLogin& login);
};

/// Opens the account record of an account that has just signed in.
class InitUserInfoCommand : public VelmorCommand {
public:
    void execute(const AccountLogin& account);
};

/// Logs the account's role on the chosen server in, or has the player create one.
class ServerLoginCommand : public VelmorCommand {
public:
    void execute(const ServerLogin& choice);
};

/// Signs the account out through its login method.
class RoleLeaveCommand : public VelmorCommand {
public:
    void execute();
};

}  // namespace velmor
