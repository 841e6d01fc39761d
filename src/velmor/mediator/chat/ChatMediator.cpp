/*
 * Packs outgoing chat lines into socket messages, opens a player's details, and tells the view
 * when chat content is to be shown.
 */
#include "velmor/mediator/chat/ChatMediator.h"

#include "service/Packet.h"
#include "velmor/events/ChatEvent.h"
#include "velmor/events/NetEvent.h"
#include "velmor/module/net/Protocol_SOCKET.h"
#include "velmor/ui/chat/ChatList.h"

namespace velmor {
namespace {

// The fields are positional, so their order and types must stay as they are. With type 1, rid 7
// and trid 9 the numbers go out as 1, 0, 7, 0, 9, followed by the text.
SocketMessage messageOf(const ui::OutgoingLine& line) {
    constexpr int kReserved = 0;
    return {Protocol_SOCKET::packetAskChat,
            {{GByteType::SHORT, line.type},
             {GByteType::UINT, kReserved},
             {GByteType::UINT, line.rid},
             {GByteType::UINT, kReserved},
             {GByteType::UINT, line.trid},
             {GByteType::STRING, line.content}}};
}

}  // namespace

void ChatMediator::onRegister() {
    listen(view(), ui::ChatList::SEND_CHAT,
           [](const ui::OutgoingLine& line) { send(SOCKET_REQUEST, messageOf(line)); });
    listen(view(), ui::ChatList::VIEW_USER, [](int rid) { enter(EnterType::ROLEDETAILINFO, rid); });
    // The handler takes no data from the notification; the view is only told to show its content.
    addEvent(SHOW_CHAT_CONTENT, [this] { view().showChatContent(); });
}

}  // namespace velmor
