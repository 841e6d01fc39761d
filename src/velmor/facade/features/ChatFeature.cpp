#include "core/Hub.h"
#include "platform/mvc/Facade.h"
#include "velmor/command/config/InitConfigCommand.h"
#include "velmor/command/net/PacketTable.h"
#include "velmor/events/ChatEvent.h"
#include "velmor/module/chat/Chat.h"
#include "velmor/module/net/Protocol_SOCKET.h"
#include "velmor/module/role/Role.h"

namespace velmor {
namespace {

void prepareChat(const ConfigTables& /*tables*/) {
    Notifier::proxy<model::Chat>().reset(
        [](int rid, const Value& data) { return Notifier::proxy<model::Role>().createRoleObj(rid, data); });
}

void onChatLine(GByteArray& body) {
    Notifier::send(SHOW_CHAT_CONTENT, Notifier::proxy<model::Chat>().addChat(body));
}

}  // namespace

void addChatFeature(Facade& facade) {
    facade.registerProxy<model::Chat>();
    hub<ConfigHandOut>().add(ConfigStep::chat, prepareChat);
    hub<PacketTable>().add(Protocol_SOCKET::packetRetChat, onChatLine);
}

}  // namespace velmor
