/*
 * Runs the socket link: socket events come in, `Packer` turns bytes into packets, and service
 * events go out. `connect` starts a round of attempts, and `onFailed` repeats them. Received bytes
 * also restart the two heartbeat timers, which `close` stops.
 */
#include "service/Service_SOCKET.h"

#include <fmt/format.h>

#include "platform/loop/Loop.h"

namespace velmor {
namespace {

constexpr double kConnectTimeout = 10000;
constexpr int kRetries = 2;

}  // namespace

using platform::TcpSocket;

Service_SOCKET::Service_SOCKET() {
    listen(socket_, TcpSocket::CONNECTED, &Service_SOCKET::onConnected);
    listen(socket_, TcpSocket::RECEIVED, &Service_SOCKET::onReceived);
    listen(socket_, TcpSocket::CLOSED, &Service_SOCKET::onClosed);
    listen(socket_, TcpSocket::FAILED, &Service_SOCKET::onFailed);
}

void Service_SOCKET::connect(const std::string& host, int port) {
    host_ = host;
    port_ = port;
    // Cleared here and not in `attempt`, which also serves the retries and would otherwise never
    // let them run out.
    failures_ = 0;
    attempt();
}

void Service_SOCKET::attempt() {
    log(fmt::format("connecting to {}:{}", host_, port_));
    // Half a frame left from an earlier link would garble the first frame of the new one.
    packer_.reset();
    socket_.connect(host_, port_, kConnectTimeout);
}

void Service_SOCKET::close() {
    socket_.close();
    packer_.reset();
    stopHeartbeat();
}

void Service_SOCKET::request(const SocketMessage& message) {
    const std::string frame = Packer::pack(message);
    log(fmt::format("message {} sent in {} bytes", message.id, frame.size()));
    socket_.write(frame);
}

void Service_SOCKET::callbacktime(int messageId, double sendDelay, double answerDelay) {
    // Only stores the settings; the timers start when bytes next arrive.
    heartbeat_ = {messageId, sendDelay, answerDelay};
}

void Service_SOCKET::onConnected() {
    log("connected");
    dispatch(ServiceEvent::SUCCESS);
}

void Service_SOCKET::onReceived(const std::string& bytes) {
    for (const Packet& packet : packer_.unpack(bytes)) {
        // An error over one packet does not lose those behind it.
        platform::Loop::current().guarded([&] { dispatch(ServiceEvent::SYNC, packet); });
        // A listener may have closed the link during the dispatch; the packets left are then
        // dropped and the heartbeat stays off.
        if (!connected()) return;
    }
    if (packer_.isBroken()) return onClosed();
    restartHeartbeat();
}

void Service_SOCKET::onClosed() {
    // Must come before `close`, which resets the packer and with it the broken flag.
    log(packer_.isBroken() ? "closed over a frame of impossible length" : "closed by the server");
    close();
    dispatch(ServiceEvent::CLOSE);
}

void Service_SOCKET::onFailed(int error) {
    log(fmt::format("connecting failed with error {}", error));
    // Failures 1 and 2 start another attempt; the third is reported.
    if (++failures_ <= kRetries) return attempt();
    dispatch(ServiceEvent::SOCKET_ERROR, error);
}

void Service_SOCKET::restartHeartbeat() {
    if (!heartbeat_) return;
    stopHeartbeat();
    sendTimer_ = after(heartbeat_->sendDelay, [this] { request({heartbeat_->messageId}); });
    answerTimer_ = after(heartbeat_->answerDelay, [this] { log("the heartbeat got no answer"); });
}

void Service_SOCKET::stopHeartbeat() {
    sendTimer_.cancel();
    answerTimer_.cancel();
}

}  // namespace velmor
