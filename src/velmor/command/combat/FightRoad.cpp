/*
 * Leads the way into a fight by two loads in a row. The interface files come first; then map,
 * sounds and effects are loaded along with the fight's request, and the reply goes to the road's
 * own open. retCombat sends out the setup and then the first wave. If a fight that holds gains
 * back never opens, they are released to the player.
 */
#include "velmor/command/combat/FightRoad.h"

#include "core/Manager.h"
#include "velmor/Config.h"
#include "velmor/command/enter/EnterLoader.h"
#include "velmor/command/enter/Gates.h"
#include "velmor/events/EnterType.h"
#include "velmor/events/NotificationEvent.h"
#include "velmor/game/combat/IntoAnimations.h"
#include "velmor/library/CombatLibrary.h"
#include "velmor/module/combat/Combat.h"
#include "velmor/module/role/RoleObj.h"
#include "velmor/ui/combat/BigSkill.h"
#include "velmor/ui/combat/CountDown.h"

namespace velmor {

namespace {

constexpr char kInterfaceAtlas[] = "combat";
constexpr char kSkillNameAtlas[] = "skillName";

}  // namespace

RouteFiles combatInterfaceFiles() {
    return RouteFiles().plainPictureAndAtlas(Config::UI_PATH, kInterfaceAtlas).atlas(Config::UI_PATH, kSkillNameAtlas);
}

RouteFiles loadCombat(int mapId) {
    RouteFiles files;
    files.pictureAndAtlas(Config::MAP_PATH, std::to_string(mapId));
    for (const char* sound : {"combatMusic.mp3", "pvpCardInto.mp3", "combatWin.mp3", "walk.mp3", "castSkill.mp3",
                              "bigSkill.mp3", "appearCard.mp3", "combatStart.mp3"}) {
        files.plainFile(Config::INTERFACE_SOUND_PATH, sound);
    }
    for (const char* effect :
         {game::PVEIntoAnimation::kFlashAtlas, ui::BigSkill::kBackdropAtlas, ui::CountDown::kBurstAtlas}) {
        files.atlas(Config::SKILL_PATH, effect);
    }
    return files;
}

namespace {

/// Other replies may have brought gains while the request was on its way.
void stopHoldingGainsBack(model::RoleObj& player) {
    auto& combat = Notifier::proxy<model::Combat>();
    // The captured player loses the flag in any case, but the held properties go out only if that
    // role is still the current one, so another login does not receive them. leaveCombat comes
    // last because the properties are read from the combat model.
    player.IsCombating = false;
    if (&player == playerRole().get()) Notifier::send(UPDATE_ROLE_DATA, combat.getBasePropertyObj());
    combat.leaveCombat();
}

void askForFight(const Ref<FightRoad>& road) {
    RouteLoad load{.fileArr = loadCombat(road->mapId),
                   .protocol = road->protocol,
                   .data = road->data,
                   .assets = &Manager::combatLibrary(),
                   .isLoading = false};
    if (road->holdsGainsBack) {
        // Set before the request goes out, as gains may arrive ahead of its reply; onNeverOpened
        // undoes it.
        playerRole()->IsCombating = true;
        load.onNeverOpened = [player = playerRole()] { stopHoldingGainsBack(*player); };
    }
    EnterLoader::load(std::move(load), [road](const Reply& reply) { road->open(reply.data); });
    // Every wave opens with the burst, on the map; what else the fight shows its replies tell.
    Manager::combatLibrary().willShow({std::to_string(road->mapId), ui::CountDown::kBurstAtlas});
}

}  // namespace

void takeFightRoad(FightRoad road) {
    Notifier::send(NET_LOADING_SHOW_VIEW);
    // The road is moved into the callback's keeping because loading may outlast this call.
    EnterLoader::load({.fileArr = combatInterfaceFiles(), .purgesQueue = false, .isLoading = false},
                      [kept = make<FightRoad>(std::move(road))] { askForFight(kept); });
}

void retCombat(const CombatSetup& setup, const Value& reply) {
    // The interface loaded for the fight, so that its first skill name, in mid-fight, need not be decoded as it shows.
    Manager::uiLibrary().prepare({kInterfaceAtlas, kSkillNameAtlas});
    // When no way back has been set, the player returns to the hall.
    if (CombatCallback::data.empty()) CombatCallback::data = {routeTo(EnterType::HALL)};
    // The setup goes first, since the wave's reply is read into the fight that it prepares.
    Notifier::send(INIT_COMBAT, setup);
    Notifier::send(ENTER_COMBAT, reply);
}

}  // namespace velmor
