#pragma once

#include <functional>

#include "velmor/command/enter/RouteFiles.h"
#include "velmor/events/CombatEvent.h"

/// The road that every fight route takes once its gates are passed.
namespace velmor {

struct FightRoad {
    int mapId = 0;
    std::string protocol;  ///< The first request.
    Value::List data;
    /// Whether the player counts as fighting from the request on, so that the gains of its reply are held back too.
    bool holdsGainsBack = false;
    /// Gets the first reply, and ends in `retCombat`.
    std::function<void(const Value& reply)> open;
};

/// The atlases of the fight's interface, loaded into the UI library before the first request.
RouteFiles combatInterfaceFiles();
/// What a fight on that map loads into the combat library with its first request, in the order it is queued.
RouteFiles loadCombat(int mapId);

/// Loads the fight's interface, then its map, sounds and effects together with the first request. The busy popup stays
/// until the combat screen opens, or until it is clear that it will not.
void takeFightRoad(FightRoad road);

/// Hands the fight over to the combat model. Without a return route it will end on the hall.
void retCombat(const CombatSetup& setup, const Value& reply);

}  // namespace velmor
