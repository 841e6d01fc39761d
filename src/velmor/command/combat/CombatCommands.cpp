/*
 * Carries out the steps of a fight against the combat model. Setting up copies the player's speed
 * and pause settings into the fight and starts the animation clock; later commands change those
 * settings or ask the server for the next wave. A wave's reply is passed on as ENTER_COMBAT, and a
 * request that yields none ends in LEAVE_COMBAT. Seat swaps and revivals are applied from the
 * server's reply.
 */
#include "velmor/command/combat/CombatCommands.h"

#include "core/Manager.h"
#include "core/animation/AnimationManager.h"
#include "core/text/Langage.h"
#include "core/utils/CookieStore.h"
#include "platform/loop/Loop.h"
#include "velmor/Config.h"
#include "velmor/command/enter/Gates.h"
#include "velmor/events/AlertEvent.h"
#include "velmor/events/NetEvent.h"
#include "velmor/module/card/CardObj.h"
#include "velmor/module/combat/Combat.h"
#include "velmor/module/formation/Formation.h"
#include "velmor/module/role/RoleObj.h"
#include "velmor/module/user/User.h"
#include "velmor/module/vip/VipObj.h"
#include "velmor/module/worldBoss/WorldBoss.h"

namespace velmor {
namespace {

constexpr int kTextFasterForVips = 3597;

// The player's step is scaled by a configured factor: step 2 with a factor of 1.5 would run the
// clock at 3.
void setClockSpeed(int combatSpeed) {
    Manager::animation().setSpeed(static_cast<double>(combatSpeed) * Config::getGameConfig("Combat_Speed"));
}

// The fight's id comes first. An allwarPk request then adds its own data; pve and bossIntrusion
// add the helper's Rid and Position, or 0 and 0 with no helper; other protocols send the id alone.
Value::List nextWaveArguments(const model::Combat& combat, const NextWaveRequest& request) {
    Value::List args{combat.id()};
    if (request.protocol == Protocol_AMF::allwarPk) {
        args.insert(args.end(), request.data.begin(), request.data.end());
    } else if (request.protocol == Protocol_AMF::pve || request.protocol == Protocol_AMF::bossIntrusion) {
        const auto& helper = combat.friendCardObj();
        args.emplace_back(helper ? helper->Rid : 0);
        args.emplace_back(helper ? helper->Position.get() : 0);
    }
    return args;
}

}  // namespace

void InitCombatCommand::execute(const CombatSetup& setup) {
    const auto player = playerRole();
    auto& combat = proxy<model::Combat>();
    combat.setCombatData(setup);
    combat.setCombatAdjust(player->combatAdjust);
    setClockSpeed(player->combatSpeed);
    Manager::animation().start();
    if (setup.type == CombatType::WORLDBOSS) proxy<model::WorldBoss>().setCombatTime(toInt(Loop::current().now()));
}

void StartCombatCommand::execute(const CombatStage& stage) {
    proxy<model::Combat>().startCombat(stage);
}

void NextCombatCommand::execute() {
    auto& combat = proxy<model::Combat>();
    combat.askNextCombat();
    // Read after askNextCombat; when it is empty, no request goes out and the command ends without
    // leaving the fight.
    const auto& request = combat.nextAskCombatData();
    if (!request) return;

    // A call that went out and failed shows an alert, which the player reads before the screen changes.
    const auto leave = [] { send(LEAVE_COMBAT); };
    const auto leaveIfUnsent = [leave](NoReply why) {
        // For these two reasons the fight is left at once; for others it waits for onRetry.
        if (why == NoReply::blocked || why == NoReply::dropped) leave();
    };
    send(WEB_REQUEST, {.protocol = request->protocol,
                       .data = nextWaveArguments(combat, *request),
                       .callback = onReply(detached([](const Value& reply) { send(ENTER_COMBAT, reply); })),
                       .onNoReply = detached(leaveIfUnsent),
                       .onRetry = detached(leave)});
}

void SetCombatSpeedCommand::execute() {
    const int speed = proxy<model::User>().setCombatSpeed();
    setClockSpeed(speed);
    const auto& vip = playerRole()->vipObj.get();
    // The VIP record may be null, which counts as having no right to Speed.
    if (speed == model::RoleObj::kBaseMaxSpeed && !(vip && vip->Speed)) {
        showTip(tr(kTextFasterForVips));
    }
}

void AdjustCombatTeamCommand::execute() {
    const bool goesOn = proxy<model::User>().setCombatAdjust();
    proxy<model::Combat>().setCombatAdjust(goesOn);
    CookieStore::put(playerRole()->combatAdjustCookie(), goesOn);
}

void AdjustCombatCardCommand::execute(const Value& reply) {
    proxy<model::Formation>().adjustCardPosition(reply["position1"].asInt(), reply["position2"].asInt());
}

void ResurrectionCombatCardCommand::execute(const Value& reply) {
    proxy<model::Combat>().resurrectionCombatCard(reply["position"].asInt());
}

}  // namespace velmor
