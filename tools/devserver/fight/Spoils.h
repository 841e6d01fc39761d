#pragma once

#include "devserver/fight/Fighter.h"

/// What a level's monsters leave behind. All of it is given to the role at once.
namespace devserver {

/// Each monster drops at most one card and one item. Returns a combat reply's `reward`.
Value grantDrops(const Role& role, const Team& monsters);
/// Gives one of four boxes, filled from what the monsters may drop and with `gold`. Returns a combat reply's `box`.
Value grantBox(const Role& role, const Team& monsters, int gold);
/// Gives the Exp and GoldNum of a row of barrier.dat or tower.dat, and sets the reply's `awardExp` and `awardGold`.
void grantLevelAward(Role role, const Value& level, Value& reply);

}  // namespace devserver
