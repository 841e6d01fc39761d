#pragma once

#include <functional>
#include <memory>

namespace devserver {

class Backend;

/// The socket port on loopback. It closes a link over a wrong digest, checks each login against the session of its
/// key, and hands the messages of those who have logged in to the backend.
class SocketServer {
public:
    /// Hears of each message and its result.
    using Observer = std::function<void(int messageId, int result)>;

    /// Port 0 takes any free port. Throws when the port is taken.
    SocketServer(int port, Backend& backend, Observer observer);
    ~SocketServer();

    int port() const;
    /// Serves what has arrived and sends what the backend has pushed, without waiting.
    void poll();
    /// Closes every link, after half a frame if `inMidFrame`.
    void cut(bool inMidFrame);

private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace devserver
