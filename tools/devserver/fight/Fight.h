#pragma once

#include "devserver/fight/Fighter.h"

/// Fights, as every mode's service asks for them. The service adds its own rules around the call; a refusal undoes the
/// fight too, so a fee may be taken afterwards:
///
///     const Wave wave = fightLevel(role, call.tables()["tower"].find(call.arg(0)));
///     if (wave.isFirst) role.pay(Currency::stamina, cost);
///     if (wave.isCleared) climb(role);
///     return wave.reply;
namespace devserver {

struct Wave {
    /// The combat reply. Beyond what the client reads, each fighter's entry has its `EndHP`.
    Value reply;
    bool isFirst = true;
    bool isWon = false;
    bool isCleared = false;  ///< Won, and no wave follows.
    double harmDealt = 0;    ///< The health that the enemies have lost.
    int storedId = 0;        ///< Of a fight between two roles: what "pk.playRec" replays.
};

/// One wave of the role's formation against any team on the seats 1 to 9. Nothing is paid or won.
Wave fightTeam(const Role& role, Team enemies);
Wave fightTeams(Call& call, const Team& own, Team enemies);
/// The same against another role's formation. The fight is stored for both.
Wave fightRole(const Role& role, const Role& rival);
/// Stores any wave as a fight between the two, and gives it back with its `storedId`.
Wave storeFight(const Role& role, const Role& rival, Wave wave);

/// Another role's captain, who joins the formation on a free seat.
struct Helper {
    int roleId = 0;
    int seat = 0;
};

/// The next wave of a row of barrier.dat or tower.dat: the first, unless this method has a fight there under way. A won
/// wave brings its drops; the last also the row's experience and gold. Refuses the call for a row that is none, and a
/// first wave when the card bag is full.
Wave fightLevel(const Role& role, const Value& level, const Helper& helper = {});
/// The waves of such a row, each as strong as `fightLevel` makes it.
std::vector<Team> wavesOf(const Tables& tables, const Value& level);

/// The last fights between a player's role and others, the oldest first: maps of `id`, `attacker` and `defender` (role
/// ids), `isWon` (by the attacker), `time` and `reply`.
Value::List storedFights(const Role& role);

/// The pause between two waves of a level.
namespace keptFight {

/// The method that began it, or empty when there is none.
std::string method(const Role& role);
void abandon(const Role& role);
void swapSeats(const Role& role, int first, int second);
/// Takes the price, and refuses the call unless that fighter lies dead and joined the fight on that seat. Gives the
/// seat it lies on now, which swaps between waves may have changed.
int revive(Role role, const Value& levelId, const Value& cardId, int joinedOn);

}  // namespace keptFight

}  // namespace devserver
