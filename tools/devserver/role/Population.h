#pragma once

#include "devserver/Services.h"
#include "devserver/role/Role.h"

/// The accounts and roles of the world.
namespace devserver {

inline constexpr int kStarterCards[] = {10404, 10904, 10554, 10204, 10704, 10964};
inline constexpr int kHomeServer = 1;

/// What a player chooses for a new role.
struct Newcomer {
    std::string name;
    int starterCard = 0;
    int camp = 1;
    int serverId = kHomeServer;
    int accountId = 0;  ///< 0 for a rival.
};

/// Fills an empty world: the accounts `player` (1), without a role, and `veteran` (2), and the rivals.
void populate(Call& call, const Services::RoleSteps& steps);

/// The id of the account that the channel signed in under that name. A new name opens an account.
int accountIdOf(Call& call, const std::string& name);

/// Makes a role at level 1 and returns its id.
int createRole(Call& call, const Services::RoleSteps& steps, const Newcomer& newcomer);

}  // namespace devserver
