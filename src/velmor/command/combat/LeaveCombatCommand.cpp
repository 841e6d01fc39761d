/*
 * Ends a fight either in the regular way or by breaking it off. Both ways share putFightAway,
 * which swaps the music and frees the art, and both reset the combat model. The regular way also
 * sends the return routes and the role's new data, and keeps a helper's card for a short delay, so
 * that friendship can be offered before the card goes.
 */
#include "velmor/command/combat/LeaveCombatCommand.h"

#include "core/Manager.h"
#include "core/text/Langage.h"
#include "core/utils/SystemUtil.h"
#include "platform/loop/Loop.h"
#include "platform/text/Markup.h"
#include "velmor/command/enter/Gates.h"
#include "velmor/events/AlertEvent.h"
#include "velmor/events/EnterType.h"
#include "velmor/events/NetEvent.h"
#include "velmor/events/SoundCommandEvent.h"
#include "velmor/library/CombatLibrary.h"
#include "velmor/module/card/CardObj.h"
#include "velmor/module/combat/Combat.h"
#include "velmor/module/formation/Formation.h"
#include "velmor/module/role/RoleObj.h"
#include "velmor/module/staticData/StaticData.h"
#include "velmor/module/worldBoss/WorldBoss.h"

namespace velmor {
namespace {

constexpr int kTextBefriendHelper = 3407;
constexpr double kFriendOfferDelay = 600;

void offerFriendship(int rid, const std::string& name) {
    // Friends are keyed by their id as text, so role 42 is looked up as "42". A helper who is a
    // friend already is not offered again.
    if (Notifier::proxy<model::StaticData>().staticObj()->friend_.has(std::to_string(rid))) return;
    const auto ask = [rid] { Notifier::send(WEB_REQUEST, {.protocol = Protocol_AMF::sendRequest, .data = {rid}}); };
    showAlert({.kind = AlertEvent::WHETHER,
               .text = tr(kTextBefriendHelper, escapeMarkup(name)),
               .onYes = detached(ask),
               .isMandatoryRemove = true,
               .isTrueLabel = true});
}

}  // namespace

void putFightAway() {
    Notifier::send(STOP_MUSIC, "combatMusic");
    Notifier::send(PLAY_MUSIC, {"hallMusic", Manager::uiLibrary().getSound("hallMusic")});
    Manager::combatLibrary().purge();
    Manager::uiLibrary().removeTextureAtlas("combat");
}

void abandonFight() {
    Notifier::send(STOP_MUSIC, "hallMusic");  // it still plays if the fight never opened
    putFightAway();
    auto& combat = Notifier::proxy<model::Combat>();
    combat.leaveCombat();
    // The helper goes at once here, without the delay or the offer of the regular way.
    combat.removeFriendData();
}

void LeaveCombatCommand::execute() {
    const auto player = playerRole();
    auto& combat = proxy<model::Combat>();
    // IsCombating is cleared further down, so a second call after a finished one does nothing.
    if (!player || !player->IsCombating) return;

    putFightAway();
    // A copy: a route that opens at once may write a return route of its own.
    for (const Notification& route : std::vector(CombatCallback::data)) send(route);
    if (combat.friendCardObj()) dismissHelperLater();
    send(UPDATE_ROLE_DATA, combat.getBasePropertyObj());
    CombatCallback::data.clear();
    SystemUtil::doClearance();
    player->IsCombating = false;
    combat.leaveCombat();

    if (combat.type() != CombatType::WORLDBOSS) return;
    auto& boss = proxy<model::WorldBoss>();
    // Until now combatTime held the moment the fight began; it is replaced by the fight's length.
    // With a start of 2000 and a clock of 5000 it becomes 3000.
    boss.setCombatTime(toInt(Loop::current().now() - boss.combatTime()));
}

void LeaveCombatCommand::dismissHelperLater() {
    auto& combat = proxy<model::Combat>();
    // The helper and the player are captured now, as either may have changed when the delay is
    // over. The offer is made only if the same role is still playing, but the card and the friend
    // data are removed in any case. The name has to be read before removeFriendData.
    combat.after(kFriendOfferDelay, [&combat, helper = combat.friendCardObj(), player = playerRole()] {
        // No offer while the guide runs: its mask would leave the alert no answer.
        if (player == playerRole() && !model::StaticObj::ISING) offerFriendship(helper->Rid, combat.friendName());
        proxy<model::Formation>().removeFormationCardObj(helper->Id);
        combat.removeFriendData();
    });
}

}  // namespace velmor
