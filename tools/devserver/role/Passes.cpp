/*
 * Keeps clear counts nested by difficulty and then level id, both as text keys, with the
 * difficulty looked up in the barrier table. Quests of the kind clearsOfALevel read these counts
 * directly, while counting a clear also advances the campaign or elite deed.
 */
#include "devserver/role/Passes.h"

#include "devserver/role/Quests.h"

namespace devserver {
namespace {

int difficultyOf(const Role& role, int levelId) {
    return role.call().tables()["barrier"].find(levelId)["Difficulty"].asInt();
}

}  // namespace

int clearsOf(const Role& role, int levelId) {
    return role.state("passes")[difficultyOf(role, levelId)][levelId].asInt();
}

void countClear(const Role& role, int levelId) {
    const int difficulty = difficultyOf(role, levelId);
    if (difficulty != kNormalLevel && difficulty != kEliteLevel) return;
    Value& clears = role.state("passes").edit(std::to_string(difficulty)).edit(std::to_string(levelId));
    clears = clears.asInt() + 1;
    advanceQuests(role, difficulty == kEliteLevel ? Deed::eliteWin : Deed::campaignWin);
}

Value passesOf(const Role& role) {
    return Value::map(role.state("passes").entries());
}

}  // namespace devserver
