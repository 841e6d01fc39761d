/*
 * Feeds the tips view from two notifications: stamina amounts pass straight through, while chat is
 * shown only when isNotice accepts its type.
 */
#include "velmor/mediator/alert/TipsInfoMediator.h"

#include "velmor/events/ChatEvent.h"
#include "velmor/events/NotificationEvent.h"
#include "velmor/module/chat/ChatObj.h"

namespace velmor {
namespace {

using model::ChatObj;

bool isNotice(const ChatObj& chat) {
    return chat.type == ChatObj::SYSTEM_WORLD_TYPE || chat.type == ChatObj::NOTICE_TYPE ||
           chat.type == ChatObj::SYSTEM_GLOBAL_TYPE;
}

}  // namespace

void TipsInfoMediator::onRegister() {
    addEvent(ROLE_UPDATE_STAMINA, [this](int amount) { view().showStamina(amount); });
    addEvent(SHOW_CHAT_CONTENT, [this](const Ref<ChatObj>& chat) {
        // The notification must carry a chat object, because its type is read without a test.
        if (isNotice(*chat)) view().showNoticeContent(*chat);
    });
}

}  // namespace velmor
