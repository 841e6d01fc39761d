#pragma once

#include "devserver/role/Role.h"

/// A role's items, and rewards of every kind. An item id may be a currency's, which goes to the role itself. Whatever
/// changes here reaches the role's client by itself, with its next reply.
namespace devserver {

double itemCount(const Role& role, int itemId);
/// Both refuse the call for an unknown item, and for a count that is negative or no number; `takeItem` also when the
/// role has fewer.
void giveItem(Role role, int itemId, double count);
void takeItem(Role role, int itemId, double count);
/// Item id to count, without the currencies.
Value itemCounts(const Role& role);

/// Gives "kind|id|count", where kind 0 is a card, 1 an item and 2 equipment. "0" gives nothing. Refuses the call when
/// the equipment bag has no room.
void grantReward(const Role& role, const Value& reward);
/// Gives all that a row of gift.dat holds.
void grantGift(const Role& role, const Value& giftId);

}  // namespace devserver
