#pragma once

#include "devserver/role/Role.h"

/// A role's quests. Their progress follows from what the role has done, and reaches its client with the next reply.
namespace devserver {

/// What a quest counts: its `QuestPurpose`.
enum class Deed {
    clearsOfALevel = 1,  ///< This and the next are read off the role; the others are counted by `advanceQuests`.
    playerLevel,
    campaignWin,
    eliteWin,
    towerWin,
    arenaFight,
    cardUpgrade,
    evolution,
    forging,
    treePull,
    staminaGift,
};

void advanceQuests(const Role& role, Deed deed, int times = 1);

/// Quest id to progress, for every quest that has not been claimed (today, for a daily one).
Value openQuests(const Role& role);
/// Gives a finished quest's award and closes it. Refuses the call for any other quest.
void claimQuest(Role role, int questId);

}  // namespace devserver
