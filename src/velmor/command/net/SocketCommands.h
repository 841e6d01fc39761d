#pragma once

#include "service/Packet.h"
#include "velmor/command/VelmorCommand.h"
#include "velmor/events/NetEvent.h"

namespace velmor {

class SocketConnectCommand : public VelmorCommand {
public:
    void execute(const SocketAddress& address);
};

/// While the link is down, it opens the link and drops the message.
class SocketRequestCommand : public VelmorCommand {
public:
    void execute(const SocketMessage& message);
};

/// Announces a packet under the decimal text of its id and runs its row of the `PacketTable`.
class SocketResultCommand : public VelmorCommand {
public:
    void execute(const Packet& packet);
};

/// Logs the role in on a link that has just come up.
class AskSocketLoginCommand : public VelmorCommand {
public:
    void execute();
};

}  // namespace velmor
