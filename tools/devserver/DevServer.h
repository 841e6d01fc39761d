#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "devserver/Backend.h"
#include "devserver/Faults.h"

namespace devserver {

class HttpServer;
class SocketServer;
struct HttpRequest;
struct HttpReply;

/// The stand-in for the gateway, the resource server and the socket server, on loopback only. It listens from its
/// construction on, and serves within `poll`, on the thread that calls it.
class DevServer {
public:
    /// The logged result of a call that got none.
    static constexpr int kUnanswered = -1;

    /// A method by its name, a socket message by its id ("30001"), or a download by its path.
    struct LoggedCall {
        std::string method;
        Value args;
        int result = 0;
    };

    /// Throws when a port is taken or the state file is damaged.
    explicit DevServer(Options options, Services services = allServices());
    ~DevServer();

    /// The base URL, with a closing slash: the client's `--gateway`.
    const std::string& gateway() { return backend_.addresses().gateway; }
    Backend& backend() { return backend_; }

    /// Serves what has arrived, without waiting.
    void poll();
    /// For a client in this process, before each frame: serves until all that the client waits for has reached it,
    /// except the replies that a fault holds back. No time passes on a virtual clock.
    void settle();

    /// Obeys a line of a journey: one of `Faults`, "cut" to close every socket ("cut midframe" sends half a frame
    /// first), or a verb of a service. Throws when it cannot.
    void control(std::string_view line);

    /// The latest calls, oldest first, and how many there have been in all.
    const std::deque<LoggedCall>& calls() const { return calls_; }
    std::size_t callCount() const { return callCount_; }
    /// Why calls have ended in a remoting fault since it was last asked: an unknown method or a broken service.
    std::vector<std::string> takeErrors() { return std::exchange(errors_, {}); }

private:
    HttpReply serve(const HttpRequest& request);
    HttpReply serveGateway(const HttpRequest& request);
    HttpReply serveDownload(const std::string& path);
    /// The reply envelope, or none for a remoting fault.
    Value answer(const std::string& method, const Value& args, const Fault& fault, std::string& sessionKey);
    void record(LoggedCall call);

    Backend backend_;
    Faults faults_;
    std::deque<LoggedCall> calls_;
    std::size_t callCount_ = 0;
    std::vector<std::string> errors_;
    std::unique_ptr<HttpServer> http_;
    std::unique_ptr<SocketServer> sockets_;
};

}  // namespace devserver
