#include "devserver/HttpServer.h"

#include <fmt/format.h>
#include <httplib.h>

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/loop/Clock.h"

namespace devserver {
namespace {

constexpr std::size_t kLargestRequest = 1 << 20;
constexpr std::chrono::milliseconds kHoldCheckInterval(1);

/// A request on its way from its connection's thread to `poll` and back.
struct Exchange {
    HttpRequest request;
    std::optional<HttpReply> reply;
    double dueTime = 0;
    /// Set while its connection's thread waits for the due time, and only asked under the lock, while that thread
    /// sleeps: whether the client is still there.
    const std::function<bool()>* isConnected = nullptr;
    bool abandoned = false;  ///< The client went before the reply was due, or the connection is done with it.
};

}  // namespace

class HttpServer::Impl {
public:
    Impl(int port, const platform::Clock& clock, Handler handler) : clock_(clock), handler_(std::move(handler)) {
        const auto onRequest = [this](const auto& request, auto& response) { respond(request, response); };
        server_.Get(".*", onRequest).Post(".*", onRequest);
        server_.set_payload_max_length(kLargestRequest);
        server_.set_tcp_nodelay(true);
        server_.set_keep_alive_max_count(1);  // an idle connection would hold its thread, and the shutdown with it
        server_.set_socket_options([](socket_t socket) {
            const int yes = 1;  // but not the default SO_REUSEPORT, with which two servers share a port unawares
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        });
        port_ = port == 0 ? server_.bind_to_any_port(kLoopback) : server_.bind_to_port(kLoopback, port) ? port : -1;
        if (port_ < 0) throw std::runtime_error(fmt::format("cannot listen on port {}", port));
        listener_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();  // or `stop` would be missed
    }

    ~Impl() {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        changed_.notify_all();
        server_.stop();
        listener_.join();
    }

    int port() const { return port_; }

    void poll() {
        const std::lock_guard lock(mutex_);
        forgetGoneClients();
        for (const auto& exchange : std::exchange(arrived_, {})) {
            exchange->reply = handler_(exchange->request);
            exchange->dueTime = clock_.monotonic() + exchange->reply->delay;
            if (exchange->reply->delay > 0) held_.push_back(exchange);
            changed_.notify_all();
        }
    }

    /// A client that has just hung up is not counted, though its connection's thread has yet to notice: a client in
    /// this process that waits for the held replies alone must not stop waiting for the others too soon.
    std::size_t heldCount() {
        const std::lock_guard lock(mutex_);
        forgetGoneClients();
        return std::count_if(held_.begin(), held_.end(), [](const auto& each) { return each->isConnected; });
    }

private:
    bool isDue(const Exchange& exchange) const { return clock_.monotonic() >= exchange.dueTime; }

    /// Under the lock. An exchange whose connection's thread has not yet begun to wait is kept, but not counted.
    void forgetGoneClients() {
        for (const auto& each : held_) {
            if (each->isConnected && !(*each->isConnected)()) each->abandoned = true;
        }
        std::erase_if(held_, [this](const auto& each) { return each->abandoned || isDue(*each); });
    }

    void respond(const httplib::Request& request, httplib::Response& response) {
        const auto exchange = std::make_shared<Exchange>();
        exchange->request = {request.method == "POST", request.path, request.get_header_value("Cookie"), request.body};
        std::unique_lock lock(mutex_);
        arrived_.push_back(exchange);
        changed_.wait(lock, [&] { return exchange->reply || stopping_; });

        const HttpReply reply = exchange->reply.value_or(HttpReply{.status = 503});
        response.status = reply.status;
        if (!reply.setCookie.empty()) response.set_header("Set-Cookie", reply.setCookie);
        if (reply.delay <= 0) return response.set_content(reply.body, reply.contentType);
        response.set_content_provider(
            reply.body.size(), reply.contentType,
            [this, exchange](auto, auto, auto& sink) { return sendWhenDue(*exchange, sink); },
            [this, exchange](bool) { abandon(*exchange); });  // also where the content was never asked for
    }

    bool sendWhenDue(Exchange& exchange, httplib::DataSink& sink) {
        std::unique_lock lock(mutex_);
        exchange.isConnected = &sink.is_writable;
        while (!isDue(exchange) && !exchange.abandoned) {
            if (stopping_ || !sink.is_writable()) {
                exchange.abandoned = true;
            } else {
                changed_.wait_for(lock, kHoldCheckInterval);
            }
        }
        exchange.isConnected = nullptr;  // the sink ends with this call
        if (exchange.abandoned) return false;
        lock.unlock();
        return sink.write(exchange.reply->body.data(), exchange.reply->body.size());
    }

    void abandon(Exchange& exchange) {
        const std::lock_guard lock(mutex_);
        exchange.abandoned = true;
    }

    const platform::Clock& clock_;
    Handler handler_;
    httplib::Server server_;
    int port_ = 0;
    std::vector<std::shared_ptr<Exchange>> held_;  // only the polling thread's, under the lock

    std::mutex mutex_;  // guards the exchanges and the two members below
    std::vector<std::shared_ptr<Exchange>> arrived_;
    bool stopping_ = false;
    std::condition_variable changed_;
    std::thread listener_;
};

HttpServer::HttpServer(int port, const platform::Clock& clock, Handler handler)
    : impl_(std::make_unique<Impl>(port, clock, std::move(handler))) {}

HttpServer::~HttpServer() = default;

int HttpServer::port() const {
    return impl_->port();
}

void HttpServer::poll() {
    impl_->poll();
}

std::size_t HttpServer::heldCount() {
    return impl_->heldCount();
}

}  // namespace devserver
