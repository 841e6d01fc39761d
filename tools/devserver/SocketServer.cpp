/*
 * Serves the socket clients from a single poll that the caller repeats; the sockets are
 * non-blocking and no thread or callback is involved. A poll accepts new links, reads and answers
 * their packets, queues the backend's pushes, flushes, and then drops the links marked as closing.
 * Replies and pushes gather in a link's unsent text, so a slow client does not hold up the others.
 * A login leaves a session key on its link, and later packets and pushes look the session up by
 * that key.
 */
#include "devserver/SocketServer.h"

#include <array>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <list>

#include "devserver/Backend.h"
#include "service/Packer.h"
#include "velmor/module/net/Protocol_SOCKET.h"

namespace devserver {
namespace {

using asio::ip::tcp;
using velmor::GByteType;
using velmor::Packer;
namespace Protocol_SOCKET = velmor::Protocol_SOCKET;

// Added to a request's type to give its reply's type; the distance within the login pair serves
// for every other message.
constexpr int kReplyIdOffset = Protocol_SOCKET::packetRetLogin - Protocol_SOCKET::packetAskLogin;
constexpr int kResultMalformed = 1;
// Bytes that may wait for a slow client, 4 MiB, before its link is given up.
constexpr std::size_t kLargestBacklog = 4 << 20;

struct Link {
    tcp::socket socket;
    Packer packer;
    std::string sessionKey;  // empty until the login
    std::string unsent;
    bool closing = false;

    // Takes at most 64 KiB a poll and leaves the rest in the socket for the next one. With nothing
    // to read the count is 0 and the text empty.
    std::string read() {
        std::array<char, 65536> buffer;
        asio::error_code error;
        const std::size_t count = socket.read_some(asio::buffer(buffer), error);
        note(error);
        return {buffer.data(), count};
    }

    void flush() {
        if (unsent.empty()) return;
        asio::error_code error;
        // The system may accept only part; the rest stays queued in order for the next poll.
        unsent.erase(0, socket.write_some(asio::buffer(unsent), error));
        note(error);
        if (unsent.size() > kLargestBacklog) closing = true;
    }

    void note(const asio::error_code& error) {
        if (error && error != asio::error::would_block) closing = true;
    }
};

}  // namespace

class SocketServer::Impl {
public:
    Impl(int port, Backend& backend, Observer observer)
        : backend_(backend),
          observer_(std::move(observer)),
          acceptor_(context_, {asio::ip::address_v4::loopback(), static_cast<unsigned short>(port)}) {
        acceptor_.non_blocking(true);
    }

    int port() const { return acceptor_.local_endpoint().port(); }

    void poll() {
        accept();
        for (Link& link : links_) serve(link);
        // After the serving, so that a link that logged in during this poll gets the pushes too,
        // behind its login reply.
        for (const Push& push : backend_.takePushes()) deliver(push);
        for (Link& link : links_) link.flush();
        // Last, so that a closing link has had one attempt at sending its final replies.
        links_.remove_if([](const Link& link) { return link.closing; });
    }

    void cut(bool inMidFrame) {
        accept();
        const std::string frame = pack({Protocol_SOCKET::packetRetChat});
        for (Link& link : links_) {
            if (inMidFrame) link.unsent += frame.substr(0, frame.size() / 2);
            link.flush();
        }
        links_.clear();
    }

private:
    void accept() {
        asio::error_code error;
        for (tcp::socket socket = acceptor_.accept(error); !error; socket = acceptor_.accept(error)) {
            socket.non_blocking(true, error);
            socket.set_option(tcp::no_delay(true), error);
            links_.push_back({std::move(socket)});
        }
    }

    void serve(Link& link) {
        for (velmor::Packet& packet : link.packer.unpack(link.read())) {
            if (!isSigned(packet)) {
                link.closing = true;
                return;
            }
            const int result = resultOf(link, packet);
            observer_(packet.type, result);
            // For packets other than the login only a refusal is answered here.
            if (result != 0 || packet.type == Protocol_SOCKET::packetAskLogin) {
                link.unsent += pack({packet.type + kReplyIdOffset, {{GByteType::SHORT, result}}});
            }
        }
        if (link.packer.isBroken()) link.closing = true;
    }

    bool isSigned(const velmor::Packet& packet) const {
        const std::string_view frame = packet.stream.bytes();
        return frame.starts_with(Packer::digest(frame.substr(Packer::kDigestSize), backend_.options().packetKey));
    }

    int resultOf(Link& link, velmor::Packet& packet) {
        try {
            if (packet.type == Protocol_SOCKET::packetAskLogin) return logIn(link, packet.stream);
            // The session is looked up for each packet, so one that has ended is refused though
            // the link stays open.
            return backend_.findSession(link.sessionKey) ? backend_.receive(link.sessionKey, packet) : kTextSessionLost;
        } catch (const velmor::PacketError&) {
            return kResultMalformed;
        }
    }

    int logIn(Link& link, velmor::GByteArray& body) {
        const std::string uid = body.readString();
        const int roleId = body.readInt();
        const int serverId = body.readInt();
        const std::string key = body.readString();
        const Session* session = backend_.findSession(key);
        const bool isValid =
            session && session->uid == uid && session->roleId == roleId && session->serverId == serverId;
        // A refused login also drops the key of an earlier one on this link.
        link.sessionKey = isValid ? key : "";
        return isValid ? 0 : kTextSessionLost;
    }

    void deliver(const Push& push) {
        for (Link& link : links_) {
            const Session* session = backend_.findSession(link.sessionKey);
            if (session && (!push.roleId || push.roleId == session->roleId)) link.unsent += pack(push.message);
        }
    }

    std::string pack(const velmor::SocketMessage& message) const {
        return Packer::pack(message, backend_.options().packetKey);
    }

    Backend& backend_;
    Observer observer_;
    // Never run, since the calls are non-blocking. It stands before the acceptor and the links
    // because their sockets need it until they are destroyed.
    asio::io_context context_;
    tcp::acceptor acceptor_;
    std::list<Link> links_;
};

SocketServer::SocketServer(int port, Backend& backend, Observer observer)
    : impl_(std::make_unique<Impl>(port, backend, std::move(observer))) {}

SocketServer::~SocketServer() = default;

int SocketServer::port() const {
    return impl_->port();
}

void SocketServer::poll() {
    impl_->poll();
}

void SocketServer::cut(bool inMidFrame) {
    impl_->cut(inMidFrame);
}

}  // namespace devserver
