/*
 * Serves a player's popup: starting a duel or private chat enters a route, while asking for
 * stamina or deleting a friend sends a request with the player's rid.
 */
#include "velmor/mediator/detailInfo/RoleDetailInfoMediator.h"

#include "velmor/events/NetEvent.h"
#include "velmor/ui/detailInfo/FriendDetailInfo.h"

namespace velmor {

void RoleDetailInfoMediator::onRegister() {
    using ui::FriendDetailInfo;
    listen(view(), FriendDetailInfo::PK_FRIEND, [](int rid) { enter(EnterType::PKFRIEND, rid); });
    listen(view(), FriendDetailInfo::PRIVATE_CHAT,
           [](const route::ChatTarget& target) { enter(EnterType::CHAT, target); });
    listen(view(), FriendDetailInfo::GET_STAMINA, [](int rid) {
        send(WEB_REQUEST, {.protocol = Protocol_AMF::getStamina, .data = {rid}, .isLoading = true});
    });
    // Only this handler is a member function, because its reply has to reach the view.
    listen(view(), FriendDetailInfo::DEL_FRIEND, &RoleDetailInfoMediator::deleteFriend);
}

void RoleDetailInfoMediator::deleteFriend(int rid) {
    // The popup closes from the reply callback, not on the click, so it stays open under the busy
    // popup while the request is under way.
    send(WEB_REQUEST, {.protocol = Protocol_AMF::delFriend,
                       .data = {rid},
                       .callback = onReply(owned([this] { view().remove(); })),
                       .isLoading = true});
}

}  // namespace velmor
