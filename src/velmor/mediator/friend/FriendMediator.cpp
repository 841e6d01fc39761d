/*
 * Serves the friend popup: view events become requests, and the replies go to a view method chosen
 * at registration. The three helpers build on one another: askForList and askAboutPlayer each wrap
 * the chosen method in a reply callback and pass it to ask, which sends the request. Notifications
 * bring in a shortened friend list and the route changes that close the popup.
 */
#include "velmor/mediator/friend/FriendMediator.h"

namespace velmor {

void FriendMediator::onRegister() {
    listen(view(), View::ASK_FRIEND, [this] { askForList(FRIEND_LIST, {}, &View::updateFriendList); });
    listen(view(), View::ASK_PROPOSER, [this] { askForList(FRIEND_REQUESTS, {}, &View::updateProposerList); });
    listen(view(), View::FIND_FRIEND,
           [this](const std::string& name) { askForList(FRIEND_SEARCH, {name}, &View::findFriendList); });
    listen(view(), View::SEND_REQUEST,
           [this](int rid) { askAboutPlayer(Protocol_AMF::sendRequest, rid, &View::applyFinish); });
    listen(view(), View::AGREE_REQUEST,
           [this](int rid) { askAboutPlayer(Protocol_AMF::agreeRequest, rid, &View::addFriend); });
    listen(view(), View::NO_AGREE_REQUEST,
           [this](int rid) { askAboutPlayer(Protocol_AMF::noAgreeRequest, rid, &View::addFriend); });
    // Sent with ask's defaults: no arguments and an empty callback.
    listen(view(), View::GIVE_STAMINA, [this] { ask(Protocol_AMF::giveStamina); });
    listen(view(), View::VIEW_FRIEND, [](int rid) { enter(EnterType::FRIENDDETAILINFO, rid); });

    addEvent(FRIEND_DELETED, [this](const FriendList& friends) { view().updateFriendList(friends); });
    addEvent(ENTER, [this](const EnterRequest& request) { onEnter(request); });
}

// The one place that sends this class's requests, so all of them run under the busy popup.
// Arguments and callback are taken by value and moved on.
void FriendMediator::ask(std::string_view method, Value::List arguments, ReplyCallback callback) {
    send(WEB_REQUEST,
         {.protocol = method, .data = std::move(arguments), .callback = std::move(callback), .isLoading = true});
}

// The topic gives both the method name and the reply type. For ASK_FRIEND that means FRIEND_LIST
// is requested and its FriendList goes to updateFriendList.
void FriendMediator::askForList(Topic<FriendList> method, Value::List arguments,
                                void (View::*show)(const FriendList&)) {
    ask(method.name, std::move(arguments),
        onReply(method, owned([this, show](const FriendList& players) { (view().*show)(players); })));
}

void FriendMediator::askAboutPlayer(std::string_view method, int rid, void (View::*dropRow)(int)) {
    // The view method receives the "id" of the reply, not the rid that was sent, so the reply must
    // carry that field.
    ask(method, {rid}, onReply(owned([this, dropRow](const Value& reply) { (view().*dropRow)(reply["id"].asInt()); })));
}

/// The popup makes way for a chat or a duel that a friend's detail popup starts.
void FriendMediator::onEnter(const EnterRequest& request) {
    // Routes are compared by name. Others leave the popup open, as with FRIENDDETAILINFO, which
    // this class enters itself.
    if (request.type == EnterType::CHAT.name || request.type == EnterType::PKFRIEND.name) view().remove();
}

}  // namespace velmor
