#pragma once

#include <functional>
#include <memory>
#include <string>

namespace platform {
class Clock;
}

namespace devserver {

inline constexpr char kLoopback[] = "127.0.0.1";

struct HttpRequest {
    bool isPost = false;
    std::string path;
    std::string cookies;
    std::string body;
};

struct HttpReply {
    int status = 200;
    std::string contentType = "application/octet-stream";
    std::string body;
    std::string setCookie;
    double delay = 0;  ///< Milliseconds on the server's clock for which the body is held back; may be infinite.
};

/// HTTP on loopback. Connections have threads of their own, but requests are served only within `poll`.
class HttpServer {
public:
    using Handler = std::function<HttpReply(const HttpRequest&)>;

    /// Port 0 takes any free port. Throws when the port is taken.
    HttpServer(int port, const platform::Clock& clock, Handler handler);
    ~HttpServer();

    int port() const;
    void poll();
    /// How many clients wait, still connected, for a reply that is not due. Call it after the clients in this process
    /// have moved their bytes, and from the thread that polls.
    std::size_t heldCount();

private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace devserver
