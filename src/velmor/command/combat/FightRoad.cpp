#include "velmor/command/combat/FightRoad.h"

#include "core/Manager.h"
#include "velmor/Config.h"
#include "velmor/command/enter/EnterLoader.h"
#include "velmor/command/enter/Gates.h"
#include "velmor/events/EnterType.h"
#include "velmor/events/NotificationEvent.h"
#include "velmor/library/CombatLibrary.h"
#include "velmor/module/combat/Combat.h"
#include "velmor/module/role/RoleObj.h"

namespace velmor {

RouteFiles combatInterfaceFiles() {
    return RouteFiles().plainPictureAndAtlas(Config::UI_PATH, "combat").atlas(Config::UI_PATH, "skillName");
}

RouteFiles loadCombat(int mapId) {
    RouteFiles files;
    files.pictureAndAtlas(Config::MAP_PATH, std::to_string(mapId));
    for (const char* sound : {"combatMusic.mp3", "pvpCardInto.mp3", "combatWin.mp3", "walk.mp3", "castSkill.mp3",
                              "bigSkill.mp3", "appearCard.mp3", "combatStart.mp3"}) {
        files.plainFile(Config::INTERFACE_SOUND_PATH, sound);
    }
    for (const char* effect : {"Skill_10002_sj", "Skill_10003_sj", "Skill_10001_sj"})
        files.atlas(Config::SKILL_PATH, effect);
    return files;
}

namespace {

/// Other replies may have brought gains while the request was on its way.
void stopHoldingGainsBack(model::RoleObj& player) {
    auto& combat = Notifier::proxy<model::Combat>();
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
        playerRole()->IsCombating = true;
        load.onNeverOpened = [player = playerRole()] { stopHoldingGainsBack(*player); };
    }
    EnterLoader::load(std::move(load), [road](const Reply& reply) { road->open(reply.data); });
}

}  // namespace

void takeFightRoad(FightRoad road) {
    Notifier::send(NET_LOADING_SHOW_VIEW);
    EnterLoader::load({.fileArr = combatInterfaceFiles(), .purgesQueue = false, .isLoading = false},
                      [kept = make<FightRoad>(std::move(road))] { askForFight(kept); });
}

void retCombat(const CombatSetup& setup, const Value& reply) {
    // The team's effects were loaded in the hall, which never draws them: preparing them now keeps the fight's frames
    // from decoding and uploading one as it first shows.
    Manager::formationLibrary().uploadUndrawnPictures();
    if (CombatCallback::data.empty()) CombatCallback::data = {routeTo(EnterType::HALL)};
    Notifier::send(INIT_COMBAT, setup);
    Notifier::send(ENTER_COMBAT, reply);
}

}  // namespace velmor
