#pragma once

#include <optional>

#include "platform/net/TcpSocket.h"
#include "service/IService.h"
#include "service/Packer.h"

namespace velmor {

/// The client of the game server's socket port. It never reconnects by itself and queues nothing while it is down.
class Service_SOCKET : public IService {
public:
    Service_SOCKET();

    /// Makes up to three attempts, and ends in `SUCCESS` or `SOCKET_ERROR`.
    void connect(const std::string& host, int port) override;
    void close() override;
    bool connected() const override { return socket_.connected(); }
    int bytesLoaded() const override { return 0; }
    int bytesTotal() const override { return 0; }

    void request(const SocketMessage& message);

    /// Arms the heartbeat: once the server has been silent for `sendDelay`, the message goes out without fields.
    void callbacktime(int messageId, double sendDelay = 5000, double answerDelay = 35000);

private:
    struct Heartbeat {
        int messageId;
        double sendDelay;
        double answerDelay;
    };

    void attempt();
    void onConnected();
    void onReceived(const std::string& bytes);
    void onClosed();
    void onFailed(int error);
    void restartHeartbeat();
    void stopHeartbeat();

    platform::TcpSocket socket_;
    Packer packer_;
    std::string host_;
    int port_ = kNoPort;
    int failures_ = 0;
    std::optional<Heartbeat> heartbeat_;
    platform::Subscription sendTimer_;
    platform::Subscription answerTimer_;
};

}  // namespace velmor
