/*
 * Runs one TCP connection at a time on an asio context that is only ever polled, so no call waits
 * for the network and handlers run on the thread that pumps. Each `connect` makes a new `Link`,
 * which resolves, connects, reads and writes by chained asynchronous calls. `raiseEvents` compares
 * the link it began with to the present one after raising an event, so a listener may close or
 * reconnect at will.
 */
#include "platform/net/TcpSocket.h"

#include <array>
#include <asio/connect.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/write.hpp>
#include <optional>

#include "platform/loop/Loop.h"
#include "platform/net/Network.h"

namespace platform {

using asio::ip::tcp;

/// One connection. Its handlers only note what has happened; the frame turns the notes into events.
class TcpSocket::Link : public std::enable_shared_from_this<Link> {
public:
    explicit Link(asio::io_context& context) : resolver_(context), socket_(context) {}

    void open(const std::string& host, int port) {
        // Each handler holds `self`, which keeps the link and its buffers alive until asio has
        // called it, even if the socket has dropped the link.
        resolver_.async_resolve(host, std::to_string(port), [self = shared_from_this()](auto error, auto endpoints) {
            if (self->goesOn(error)) self->connect(endpoints);
        });
    }

    void write(std::string_view bytes) {
        // Only one write may be under way, and its buffer must not change meanwhile, so new bytes
        // gather apart. If "ab" is being sent when "cd" and "ef" are written, "cdef" goes out next
        // as one write.
        unsent_ += bytes;
        if (sending_.empty()) send();
    }

    void close() {
        // Set first, so that the handlers aborted below see an ended link and record no error.
        ended = true;
        resolver_.cancel();
        asio::error_code ignored;
        socket_.close(ignored);
    }

    // Open reads do not count: an established connection with nothing to send is merely idle.
    bool isInFlight() const { return !ended && (!established || !sending_.empty()); }

    std::string takeReceived() {
        std::string bytes = std::exchange(received_, {});
        // Takes up reading again if it had paused at the limit; `received_` is empty by now, so
        // `read` goes ahead.
        if (established && !ended && !reading_) read();
        return bytes;
    }

    bool established = false;
    bool ended = false;
    int errorNumber = 0;

private:
    // Reading pauses here until a frame has taken the bytes, so a flood cannot hold a frame up.
    static constexpr std::size_t kMostUnheardBytes = 1 << 20;

    bool goesOn(const asio::error_code& error) {
        // Only the first error is kept. Later ones, and those caused by `close`, change nothing.
        if (error && !ended) {
            errorNumber = error.value();
            ended = true;
        }
        return !ended;
    }

    void connect(const tcp::resolver::results_type& endpoints) {
        asio::async_connect(socket_, endpoints, [self = shared_from_this()](asio::error_code error, const auto&) {
            if (!self->goesOn(error)) return;
            // Sends small writes at once instead of gathering them. A failure here is ignored, and
            // the connection goes on.
            self->socket_.set_option(tcp::no_delay(true), error);
            self->established = true;
            self->read();
        });
    }

    void read() {
        // The limit is checked before a read, not after, so at most 1,048,575 + 16,384 bytes can
        // gather.
        reading_ = received_.size() < kMostUnheardBytes;
        if (!reading_) return;
        socket_.async_read_some(asio::buffer(buffer_), [self = shared_from_this()](auto error, std::size_t count) {
            // Appended before the error is looked at, so bytes that have arrived are kept even
            // when the link ends.
            self->received_.append(self->buffer_.data(), count);
            if (self->goesOn(error)) self->read();
        });
    }

    void send() {
        sending_ = std::exchange(unsent_, {});
        if (sending_.empty()) return;
        asio::async_write(socket_, asio::buffer(sending_), [self = shared_from_this()](auto error, std::size_t) {
            if (self->goesOn(error)) self->send();
        });
    }

    tcp::resolver resolver_;
    tcp::socket socket_;
    std::array<char, 16384> buffer_;
    std::string received_;
    std::string sending_;
    std::string unsent_;
    bool reading_ = false;
};

class TcpSocket::Io final : network::Source {
public:
    std::size_t pump() override {
        // A context that has run out of work counts as stopped, and `poll` would then do nothing
        // without this.
        context.restart();
        context.poll();
        return link && link->isInFlight() ? 1 : 0;
    }

    asio::io_context context;
    Ref<Link> link;
};

TcpSocket::TcpSocket() : io_(std::make_unique<Io>()) {
    Loop::current().eachFrame(Loop::Phase::Network, owned(&TcpSocket::raiseEvents));
}

TcpSocket::~TcpSocket() {
    close();
}

void TcpSocket::connect(const std::string& host, int port, double timeoutMilliseconds) {
    close();
    io_->link = make<Link>(io_->context);
    io_->link->open(host, port);
    // One limit for the name look-up and the connection together; `raiseEvents` cancels it once
    // connected.
    timeout_ = after(timeoutMilliseconds, [this] { fail(asio::error::timed_out); });
}

void TcpSocket::write(std::string_view bytes) {
    // `connected_` is true only while there is a link, since `close` clears both.
    if (connected_) io_->link->write(bytes);
}

void TcpSocket::close() {
    if (const auto link = std::exchange(io_->link, nullptr)) link->close();
    timeout_.cancel();
    connected_ = false;
}

void TcpSocket::fail(int error) {
    // Closed before the event is raised, so a listener can connect again from within it.
    close();
    dispatch(FAILED, error);
}

void TcpSocket::raiseEvents() {
    const Ref<Link> link = io_->link;
    if (!link) return;
    io_->pump();
    if (link->established && !connected_) {
        connected_ = true;
        timeout_.cancel();
        dispatch(CONNECTED);
    }
    // Any listener may have closed or replaced the link.
    if (link != io_->link) return;
    // Comes before the end is handled, so the peer's last bytes are heard before `CLOSED`.
    if (const std::string bytes = link->takeReceived(); !bytes.empty()) dispatch(RECEIVED, bytes);
    if (link != io_->link || !link->ended) return;
    if (!link->established) return fail(link->errorNumber);
    close();
    dispatch(CLOSED);
}

}  // namespace platform
