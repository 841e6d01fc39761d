/*
 * Opens the socket, sends messages over it, logs the role in and hands arriving packets on. An
 * arriving packet has its result read first, then is announced under its id, and last goes to its
 * row of the packet table. A read past the end in any of these steps is caught here, so a broken
 * packet costs a log line and no more.
 */
#include "velmor/command/net/SocketCommands.h"

#include <fmt/format.h>

#include "core/Hub.h"
#include "platform/loop/Diagnostics.h"
#include "service/Service_SOCKET.h"
#include "velmor/Config.h"
#include "velmor/command/enter/Gates.h"
#include "velmor/command/net/PacketTable.h"
#include "velmor/module/net/Protocol_SOCKET.h"
#include "velmor/module/role/RoleObj.h"
#include "velmor/module/server/Server.h"

namespace velmor {

void SocketConnectCommand::execute(const SocketAddress& address) {
    if (!service_SOCKET().connected()) service_SOCKET().connect(address.url, address.port);
}

void SocketRequestCommand::execute(const SocketMessage& message) {
    auto& socket = dynamic_cast<Service_SOCKET&>(service_SOCKET());
    if (socket.connected()) {
        socket.request(message);
    } else {
        socket.connect(Config::SOCKET_URL, Config::PORT);
    }
}

void SocketResultCommand::execute(const Packet& packet) {
    // Reading moves the position in the stream, and the packet is const, so the reads work on a
    // copy.
    GByteArray stream = packet.stream;
    try {
        // Only ids from `kFirstReplyId` up start with a result. For the others 0 is assumed and
        // nothing is read, so the handler finds the stream at its first byte.
        const int result = packet.type >= Protocol_SOCKET::kFirstReplyId ? stream.readUnsignedShort() : 0;
        if (result > 0) return trace(fmt::format("message {} has the result {}", packet.type, result));
        // The announcement comes before the row, so its listeners run before the handler has
        // changed anything, and they have heard of the packet even if the handler then drops it.
        send(Topic<>{std::to_string(packet.type)});
        hub<PacketTable>().handle(packet.type, stream);
    } catch (const PacketError& error) {
        trace(fmt::format("message {} is dropped: {}", packet.type, error.what()));
    }
}

void AskSocketLoginCommand::execute() {
    const auto player = playerRole();
    // The login message is made of the player's ids, so without a player record nothing is sent.
    if (!player) return;
    send(SOCKET_REQUEST, {Protocol_SOCKET::packetAskLogin,
                          {{GByteType::STRING, player->Uid},
                           {GByteType::UINT, player->Rid},
                           {GByteType::UINT, proxy<model::Server>().loginServerID()},
                           {GByteType::STRING, Config::SESSIONKEY}}});
}

}  // namespace velmor
