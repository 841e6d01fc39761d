#pragma once

#include "devserver/role/Role.h"

/// How often a role has cleared each level of the campaign. A change reaches its client with the next reply.
namespace devserver {

inline constexpr int kNormalLevel = 1;
inline constexpr int kEliteLevel = 2;

int clearsOf(const Role& role, int levelId);
/// Counts one clear, also towards the quests. A level that is neither normal nor elite is passed over.
void countClear(const Role& role, int levelId);
/// Every count, in the form of a pass section.
Value passesOf(const Role& role);

}  // namespace devserver
