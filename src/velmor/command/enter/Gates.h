#pragma once

#include <string_view>

#include "core/Platform.h"

/// What most routes need to know before they open anything.
namespace velmor {

namespace model {
class RoleObj;
}

/// The player record; null only on the login road.
Ref<model::RoleObj> playerRole();

/// Whether the player has the level that the game setting names. If not, a tip with that text says which it is.
inline constexpr int kTextOpensAtLevel = 3421;
bool passesLevelGate(std::string_view setting, int textId = kTextOpensAtLevel);

}  // namespace velmor
