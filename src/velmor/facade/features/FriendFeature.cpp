/*
 * Manages the friend list, friend requests and stamina gifts. Replies that carry players are
 * reshaped into FriendList values for whoever asked, and the list and delete replies also update
 * the Friend proxy. Request answers adjust a pending count in StaticData, which enterFriends later
 * passes to the screen. Friend objects are built by the proxy, which needs the factory it receives
 * at the friend_ configuration step.
 */
#include "core/Hub.h"
#include "core/text/Langage.h"
#include "platform/mvc/Facade.h"
#include "velmor/Config.h"
#include "velmor/command/config/InitConfigCommand.h"
#include "velmor/command/enter/Gates.h"
#include "velmor/command/enter/RouteTable.h"
#include "velmor/command/net/ReplyTable.h"
#include "velmor/command/role/RoleLookups.h"
#include "velmor/events/AlertEvent.h"
#include "velmor/events/FriendEvent.h"
#include "velmor/events/NotificationEvent.h"
#include "velmor/mediator/ScreenRegistry.h"
#include "velmor/mediator/friend/FriendMediator.h"
#include "velmor/module/friend/Friend.h"
#include "velmor/module/staticData/StaticData.h"

namespace velmor {
namespace {

constexpr int kTextStaminaSent = 3319;

model::Friend& friends() {
    return Notifier::proxy<model::Friend>();
}

FriendList onFriendList(const Value& reply) {
    // The friends and the stamina records arrive as separate sections and are stored together. The
    // proxy's list is returned afterwards, so it reflects both.
    friends().initFriendList(reply["friend"], reply["stamina"]);
    return friends().getFriendList();
}

FriendList playersOf(const Value& reply) {
    FriendList players;
    // The role id is the text key of each entry, so it is parsed to a number: the key "42" becomes
    // 42. The players are returned to the caller and not through the proxy's friend list, since
    // requests and search results are not friends yet.
    for (const auto& [rid, data] : reply.entries()) players.push_back(friends().createFiend(parseInt(rid), data));
    return players;
}

FriendList onFriendDeleted(const Value& reply) {
    // Removal comes first so that the returned list no longer includes the deleted friend.
    friends().removeFriend(reply["friendId"].asInt());
    return friends().getFriendList();
}

void onRequestAnswered(const Value& /*reply*/) {
    // A reference, so the subtraction changes the shared count. The check keeps it from going
    // below zero: 1 becomes 0, and a further answer leaves it at 0.
    auto& pending = Notifier::proxy<model::StaticData>().staticObj()->applyFriendCount;
    if (pending > 0) pending -= 1;
}

void onStaminaGiven(const Value& /*reply*/) {
    showAlert({AlertEvent::WARNING_TIPS, tr(kTextStaminaSent)});
}

void onStaminaTaken(const Value& reply) {
    friends().updateStamina(reply["stamina"]);
    // Sent as a positive change, with the amount taken from the configuration and not from the
    // reply.
    Notifier::send(ROLE_UPDATE_STAMINA, Config::getGameConfig("GetStamina"));
}

void enterFriends() {
    const int pending = Notifier::proxy<model::StaticData>().staticObj()->applyFriendCount;
    createMediator(MediatorEvent::FriendMediator, {playerRole(), pending});
    // Cleared only after createMediator has been called, so the data is still available during
    // that call.
    CombatCallback::data.clear();
}

}  // namespace

void addFriendFeature(Facade& facade) {
    facade.registerProxy<model::Friend>();
    hub<ConfigHandOut>().add(ConfigStep::friend_, [](const ConfigTables&) { friends().reset(roleLookups().factory); });
    hub<ScreenRegistry>().add<FriendMediator>(MediatorEvent::FriendMediator);
    hub<RouteTable>().add(EnterType::FRIEND, enterFriends);

    auto& replies = hub<ReplyTable>();
    replies.reshape(FRIEND_LIST, onFriendList);
    replies.reshape(FRIEND_REQUESTS, playersOf);
    replies.reshape(FRIEND_SEARCH, playersOf);
    replies.reshape(FRIEND_DELETED, onFriendDeleted);
    // Accepting and refusing use the same handler because either answer settles one pending
    // request.
    replies.add(Protocol_AMF::agreeRequest, onRequestAnswered);
    replies.add(Protocol_AMF::noAgreeRequest, onRequestAnswered);
    replies.add(Protocol_AMF::giveStamina, onStaminaGiven);
    replies.add(Protocol_AMF::getStamina, onStaminaTaken);
}

}  // namespace velmor
