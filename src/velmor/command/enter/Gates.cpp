/*
 * Finds the player record and checks it against level limits from the game settings.
 */
#include "velmor/command/enter/Gates.h"

#include "core/text/Langage.h"
#include "velmor/Config.h"
#include "velmor/events/AlertEvent.h"
#include "velmor/module/role/RoleObj.h"
#include "velmor/module/user/User.h"

namespace velmor {

Ref<model::RoleObj> playerRole() {
    const auto* user = Notifier::findProxy<model::User>();
    return user ? user->playerRoleObj() : nullptr;
}

// Needs a player record. With a setting of 10, level 10 passes and level 9 gets the tip.
bool passesLevelGate(std::string_view setting, int textId) {
    const int level = Config::getGameConfig(setting);
    if (playerRole()->Level >= level) return true;
    showTip(tr(textId, level));
    return false;
}

}  // namespace velmor
