#pragma once

#include "devserver/fight/Fighter.h"

namespace devserver {

/// One wave, fought out.
struct BattleOutcome {
    Value record;   ///< Rounds of entries, as the client plays them.
    Team fighters;  ///< In the order given, with the health that they are left with.
    bool isWon = false;
};

/// Lets the fighters on the seats 1 to 18 take turns until one side has fallen. After 30 rounds the player has lost.
/// The outcome depends only on the fighters and on the state of `random`.
BattleOutcome simulateBattle(const Tables& tables, platform::Random& random, const Team& fighters);

}  // namespace devserver
