/*
 * Carries the player from a role login reply into the game. The session key is stored and the
 * models are filled before the hall opens, so that it finds the role's data in place. The
 * overlays, the game timer, the announcement and the socket connection follow. The socket address
 * comes from `Config`, where the asset update has put it.
 */
#include "velmor/command/login/RoleLoginCommand.h"

#include "velmor/Config.h"
#include "velmor/command/enter/Gates.h"
#include "velmor/command/net/ReplyTable.h"
#include "velmor/events/CardEvent.h"
#include "velmor/events/CommandEvent.h"
#include "velmor/events/EnterType.h"
#include "velmor/events/EquipEvent.h"
#include "velmor/events/ItemEvent.h"
#include "velmor/events/NetEvent.h"
#include "velmor/events/TaskEvent.h"
#include "velmor/events/UserEvent.h"
#include "velmor/mediator/ScreenRegistry.h"
#include "velmor/module/gameTime/GameTimer.h"
#include "velmor/module/staticData/StaticData.h"
#include "velmor/ui/guide/GuideArgs.h"
#include "velmor/ui/tipsInfo/TipsInfoArgs.h"

namespace velmor {

void RoleLoginCommand::execute(const Value& reply) {
    Config::SESSIONKEY = reply["seesionKey"].asText();
    fillModels(reply);
    enter(EnterType::HALL);
    openOverlays();
    proxy<model::GameTimer>().startTime();
    send(SHOW_ANNOUNCEMENT);
    send(SOCKET_CONNECT, {Config::SOCKET_URL, Config::PORT});
}

/// The order matters: the role's currencies are items, and a card looks up the equipment that it wears.
void RoleLoginCommand::fillModels(const Value& reply) {
    send(INIT_ITEM_LIST, reply["initItem"]);
    send(INIT_ROLE_INFO, reply);
    send(INIT_EQUIP_LIST, reply["initEquipment"]);
    send(INIT_CARD_LIST, {.cardData = reply["initCard"], .formationData = reply["initFormation"]});
    send(INIT_TASK_LIST, reply["initQuest"]);
    send(UPDATE_BARRIER, reply["initPass"]);
    send(UPDATE_DAY_DATA, reply["initDay"]);
    // The hook may be unset, and the mail part of the reply is then passed over.
    if (const auto& setNewEmail = hub<ReplyTable>().applyNewEmail) setNewEmail(reply["newEmail"]);

    model::StaticObj& flags = *proxy<model::StaticData>().staticObj();
    flags.newMassageCount = reply["newMessage"].asInt();
    flags.applyFriendCount = reply["requestNum"].asInt();
}

void RoleLoginCommand::openOverlays() {
    const Ref<model::RoleObj> player = playerRole();
    createMediator(MediatorEvent::TipsInfoMediator, {player});
    // Without a guide in the static data, no guide mediator is created.
    if (const auto guide = proxy<model::StaticData>().guide()) {
        // Passed as a function, so that each call yields the screen active at that moment rather
        // than the one at login.
        const auto activeScreen = [] { return hub<ScreenRegistry>().activeScreen(); };
        createMediator(MediatorEvent::GuideMediator, {player, *guide, activeScreen});
    }
}

}  // namespace velmor
