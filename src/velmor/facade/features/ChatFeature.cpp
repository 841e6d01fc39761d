/*
 * Connects the chat model to the socket, the screen and the route. An incoming line is stored in
 * the model first and then announced, so the screen and the model work from the same entry.
 */
#include "core/Hub.h"
#include "platform/mvc/Facade.h"
#include "velmor/command/app/LifecycleCommands.h"
#include "velmor/command/config/InitConfigCommand.h"
#include "velmor/command/enter/Gates.h"
#include "velmor/command/enter/RouteTable.h"
#include "velmor/command/net/PacketTable.h"
#include "velmor/events/ChatEvent.h"
#include "velmor/mediator/ScreenRegistry.h"
#include "velmor/mediator/chat/ChatMediator.h"
#include "velmor/module/chat/Chat.h"
#include "velmor/module/net/Protocol_SOCKET.h"
#include "velmor/module/role/Role.h"
#include "velmor/ui/chat/ChatList.h"

namespace velmor {
namespace {

// Reads no table: the config step serves only as the moment to reset the model and give it a way
// to make role objects from an id and data.
void prepareChat(const ConfigTables& /*tables*/) {
    Notifier::proxy<model::Chat>().reset(
        [](int rid, const Value& data) { return Notifier::proxy<model::Role>().createRoleObj(rid, data); });
}

void onChatLine(GByteArray& body) {
    Notifier::send(SHOW_CHAT_CONTENT, Notifier::proxy<model::Chat>().addChat(body));
}

// Without a target the screen gets an empty optional and opens on no particular player.
void enterChat(const std::optional<route::ChatTarget>& target) {
    createMediator(MediatorEvent::ChatMediator, {playerRole(), Notifier::proxy<model::Chat>().chatVO(), target});
}

}  // namespace

void addChatFeature(Facade& facade) {
    facade.registerProxy<model::Chat>();
    hub<ConfigHandOut>().add(ConfigStep::chat, prepareChat);
    hub<PacketTable>().add(Protocol_SOCKET::packetRetChat, onChatLine);
    hub<ScreenRegistry>().add<ChatMediator>(MediatorEvent::ChatMediator);
    hub<RouteTable>().add(EnterType::CHAT, enterChat);
    // privateObj is static and outlives the chat screen, so it has to be cleared explicitly.
    hub<ViewMemories>().add([] { ui::ChatList::privateObj.reset(); });
}

}  // namespace velmor
