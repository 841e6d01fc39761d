/*
 * Wires combat into the application. addCombatFeature registers the Combat proxy, ties the combat
 * notifications to their commands, and adds the fight routes, the two combat screens and the
 * handlers for server replies. Later, when the configuration is handed out, giveCombatItsRows
 * fills Combat from dictionaries that other proxies own. From then on the commands and the reply
 * hooks reach the same Combat instance through the proxy lookup.
 */
#include "platform/mvc/Facade.h"
#include "velmor/Config.h"
#include "velmor/command/combat/CombatCommands.h"
#include "velmor/command/combat/EnterCombatCommand.h"
#include "velmor/command/combat/FightRoutes.h"
#include "velmor/command/combat/LeaveCombatCommand.h"
#include "velmor/command/config/InitConfigCommand.h"
#include "velmor/command/enter/RouteTable.h"
#include "velmor/command/net/ReplyTable.h"
#include "velmor/events/NotificationEvent.h"
#include "velmor/mediator/ScreenRegistry.h"
#include "velmor/mediator/combat/CombatMediator.h"
#include "velmor/mediator/combat/CombatResultMediator.h"
#include "velmor/module/buffSkill/BuffSkill.h"
#include "velmor/module/combat/Combat.h"
#include "velmor/module/skill/Skill.h"
#include "velmor/module/staticData/StaticData.h"

namespace velmor {
namespace {

model::Combat& combat() {
    return Notifier::proxy<model::Combat>();
}

// The tables argument stays unused because the rows come from StaticData, Skill and BuffSkill.
// Those proxies must therefore hold their definitions before the combat step runs.
void giveCombatItsRows(const ConfigTables&) {
    const auto& buffSkills = Notifier::proxy<model::BuffSkill>();
    combat().reset({.effects = Notifier::proxy<model::StaticData>().getEffectDict(),
                    .skills = Notifier::proxy<model::Skill>().getSkillDict(),
                    .buffSkills = buffSkills.getBuffSkillDict(),
                    .buffs = buffSkills.getBuffDict()});
}

void addCommands(Facade& facade) {
    facade.registerCommand<InitCombatCommand>(INIT_COMBAT);
    facade.registerCommand<MEnterCombatCommand>(ENTER_COMBAT);
    facade.registerCommand<StartCombatCommand>(START_COMBAT);
    facade.registerCommand<NextCombatCommand>(NEXT_COMBAT);
    facade.registerCommand<SetCombatSpeedCommand>(SET_COMBAT_SPEED);
    facade.registerCommand<AdjustCombatTeamCommand>(ADJUST_COMBAT_TEAM);
    facade.registerCommand<AdjustCombatCardCommand>(ADJUST_COMBAT_CARD);
    facade.registerCommand<ResurrectionCombatCardCommand>(RESURRECTION_COMBAT_CARD);
    // Bound to a server method through MethodTopic, where the neighbouring commands are bound to
    // notifications.
    facade.registerCommand<CombatRewardCommand>(MethodTopic{Protocol_AMF::getBoxReward});
    facade.registerCommand<LeaveCombatCommand>(LEAVE_COMBAT);
}

}  // namespace

void addCombatFeature(Facade& facade) {
    facade.registerProxy<model::Combat>();
    addCommands(facade);
    addFightRoutes(hub<RouteTable>());
    hub<ConfigHandOut>().add(ConfigStep::combat, giveCombatItsRows);
    hub<ScreenRegistry>().add<CombatMediator>(MediatorEvent::CombatMediator);
    hub<ScreenRegistry>().add<CombatResultMediator>(MediatorEvent::CombatResultMediator);
    // This hook is a single slot that is assigned, not a list that is added to, so a second
    // assignment elsewhere would replace it.
    hub<ReplyTable>().deferRoleSection = [](const Value& section) { combat().addBaseProperty(section); };
    hub<ReplyTable>().add(Protocol_AMF::allwarPk, [](const Value&) {
        // The configured cost is negated because the notification carries a change in stamina: a
        // War_Stamina of 5 is sent as -5. The reply itself is not read.
        Notifier::send(ROLE_UPDATE_STAMINA, -Config::getGameConfig("War_Stamina"));
    });
}

}  // namespace velmor
