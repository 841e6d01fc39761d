#pragma once

#include <map>
#include <set>
#include <string>

#include "velmor/module/combat/CombatObj.h"

namespace velmor {

/// The names of the pictures that a wave shows from the fight's libraries, given the faces of its fighters by seat:
/// those faces, the effects of the skills that its record plays and of the buffs that it gives, and for each cut-in
/// (an announced skill that kills) the attacker's big picture over its backdrop. The fight decodes these ahead, so that
/// none of its frames does; the rest of what it loads may never show.
std::set<std::string> picturesShownBy(const std::map<int, std::string>& facesBySeat, const model::CombatRecord& record);

}  // namespace velmor
