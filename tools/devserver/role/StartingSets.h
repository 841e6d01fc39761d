#pragma once

#include "devserver/role/Role.h"

namespace devserver {

/// Gives a new role its cards, team, equipment and items: a few for a player, enough to try every screen for the
/// veteran, and a team that fits its level for a rival.
void giveStartingSet(Role& role);

}  // namespace devserver
