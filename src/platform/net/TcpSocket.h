#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/event/EventDispatcher.h"

namespace platform {

/// One TCP connection at a time. Its events are raised in the network phase of a frame, and never for a connection
/// that has since been closed or replaced.
class TcpSocket : public EventDispatcher {
public:
    static constexpr EventType<> CONNECTED{"connect"};
    static constexpr EventType<std::string> RECEIVED{"socketData"};
    /// The peer closed or broke an established connection.
    static constexpr EventType<> CLOSED{"close"};
    /// The attempt to connect failed, with the system's error number.
    static constexpr EventType<int> FAILED{"ioError"};

    TcpSocket();
    ~TcpSocket() override;

    /// Closes the present connection, if any, and starts another.
    void connect(const std::string& host, int port, double timeoutMilliseconds);
    /// Does nothing unless connected.
    void write(std::string_view bytes);
    void close();
    bool connected() const { return connected_; }

private:
    class Link;
    class Io;

    void raiseEvents();
    void fail(int error);

    std::unique_ptr<Io> io_;
    Subscription timeout_;
    bool connected_ = false;
};

}  // namespace platform
