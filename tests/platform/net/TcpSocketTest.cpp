/*
 * Checks that a connection timeout strikes an attempt that gets no answer and leaves an
 * established connection alone. A listening socket with a full queue supplies the silence, and the
 * loop's time is moved past the limit.
 */
#include "platform/net/TcpSocket.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

#include "platform/loop/Loop.h"
#include "platform/net/Network.h"

namespace platform {
namespace {

/// A port that queues one connection, never accepts it, and so leaves later attempts unanswered.
class DeafPort {
public:
    DeafPort() {
        // The port in address_ is still 0, so bind picks a free one; getsockname then writes it
        // back for number().
        socklen_t size = sizeof address_;
        auto* address = reinterpret_cast<sockaddr*>(&address_);
        EXPECT_EQ(::bind(socket_, address, size), 0);
        EXPECT_EQ(::listen(socket_, 0), 0);
        EXPECT_EQ(::getsockname(socket_, address, &size), 0);
    }
    ~DeafPort() { ::close(socket_); }

    int number() const { return ntohs(address_.sin_port); }

private:
    int socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address_{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
};

TEST(TcpSocket, OnlyAnUnansweredAttemptTimesOut) {
    Loop loop;
    const DeafPort port;
    TcpSocket first, second;
    std::vector<int> errors;
    // Both sockets report to one list, so a wrong timeout of the first would show as a second
    // entry.
    for (TcpSocket* socket : {&first, &second}) {
        loop.listen(*socket, TcpSocket::FAILED, [&](int error) { errors.push_back(error); });
    }
    // Must be connected before the second starts, as it takes the only place in the queue.
    first.connect("127.0.0.1", port.number(), 1000);
    while (network::transfersInFlight() > 0) continue;
    second.connect("127.0.0.1", port.number(), 1000);

    // 900 is short of the limit of 1000; the 200 that follow make 1100.
    loop.advance(900);
    EXPECT_TRUE(errors.empty());
    loop.advance(200);
    EXPECT_EQ(errors, std::vector{ETIMEDOUT});
    EXPECT_TRUE(first.connected());
    EXPECT_EQ(network::transfersInFlight(), 0U);
}

}  // namespace
}  // namespace platform
