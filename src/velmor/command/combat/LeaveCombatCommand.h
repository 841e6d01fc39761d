#pragma once

#include "velmor/command/VelmorCommand.h"

namespace velmor {

/// Brings the hall's music back and frees the fight's art. What the combat screen still shows lives on until it goes.
void putFightAway();
/// Breaks a fight off at a logout, whether its screen has opened or not, so that nothing of it reaches the next role.
void abandonFight();

/// Ends a fight: frees its art, takes the return route and shows the role what it has gained.
class LeaveCombatCommand : public VelmorCommand {
public:
    void execute();

private:
    void dismissHelperLater();
};

}  // namespace velmor
