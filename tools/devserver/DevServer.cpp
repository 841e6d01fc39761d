/*
 * Answers HTTP requests from the backend and spoils the replies as the planned faults demand. A
 * gateway post is decoded into its calls, each of which passes through answer, and the results are
 * encoded into one reply; a resource request becomes a download. Faults act in two places: some
 * decide in answer or serveDownload whether the backend is asked at all, others change the
 * finished reply in spoil. Requests are handled within poll, on its caller's thread.
 */
#include "devserver/DevServer.h"

#include <fmt/format.h>

#include <chrono>
#include <limits>
#include <thread>

#include "devserver/HttpServer.h"
#include "devserver/SocketServer.h"
#include "platform/net/Amf.h"
#include "platform/net/Network.h"
#include "platform/value/Text.h"

namespace devserver {
namespace {

namespace amf = platform::amf;

constexpr std::string_view kGatewayFile = "/amf.php";
constexpr std::string_view kResourceFolder = "/res/";
constexpr std::string_view kSessionCookie = "session=";
constexpr std::size_t kCallsKept = 1000;
constexpr std::chrono::seconds kLongestSettle(20);
constexpr std::chrono::microseconds kSettlePause(100);

HttpReply httpError(int status) {
    return {.status = status, .contentType = "text/plain", .body = fmt::format("error {}\n", status)};
}

// Pieces are trimmed because cookies are parted by a semicolon and a space: "a=1; session=ab"
// gives "ab". Without a session cookie the key is empty, which belongs to no session.
std::string sessionKeyIn(const std::string& cookies) {
    for (const std::string& piece : platform::split(cookies, ";")) {
        const std::string_view cookie = platform::trim(piece);
        if (cookie.starts_with(kSessionCookie)) return std::string(cookie.substr(kSessionCookie.size()));
    }
    return {};
}

/// Whether the request is turned away before any service sees it.
bool isLost(const Fault& fault) {
    return fault.kind == Fault::Kind::Drop || fault.kind == Fault::Kind::Fail;
}

HttpReply spoil(HttpReply reply, const Fault& fault) {
    switch (fault.kind) {
        case Fault::Kind::Fail: return httpError(500);
        // An infinite delay never falls due, so the HTTP server holds the reply until the client
        // hangs up or the server stops. As a held reply it does not keep settle waiting.
        case Fault::Kind::Drop: return {.body = "never sent", .delay = std::numeric_limits<double>::infinity()};
        case Fault::Kind::Delay: reply.delay = fault.amount; break;
        case Fault::Kind::Garble: reply.body.insert(0, "<b>Warning</b>: out of memory"); break;
        case Fault::Kind::Truncate: reply.body.resize(reply.body.size() / 2); break;
        // Refuse, Status and Omit have already done their work before the reply was built.
        default: break;
    }
    return reply;
}

}  // namespace

DevServer::DevServer(Options options, Services services) : backend_(std::move(options), std::move(services)) {
    const Options& chosen = backend_.options();
    // The handler may capture this before construction is over, since it is only called from poll.
    http_ = std::make_unique<HttpServer>(chosen.port, *chosen.clock,
                                         [this](const auto& request) { return serve(request); });
    sockets_ = std::make_unique<SocketServer>(chosen.socketPort, backend_, [this](int messageId, int result) {
        record({std::to_string(messageId), {}, result});
    });
    const std::string origin = fmt::format("http://{}:{}", kLoopback, http_->port());
    // The addresses can be filled in only now: with port 0 the system picks a free one, which is
    // known once the server is bound.
    backend_.addresses() = {origin + "/", origin + std::string(kResourceFolder), kLoopback, sockets_->port()};
}

// Defined here because the header only declares the two servers, and their unique_ptrs need the
// complete types to delete them.
DevServer::~DevServer() = default;

void DevServer::poll() {
    http_->poll();
    sockets_->poll();
}

void DevServer::settle() {
    // Real time, not the server's clock, which may be a virtual one that stands still in here.
    const auto deadline = std::chrono::steady_clock::now() + kLongestSettle;
    for (poll();; poll()) {
        // The client first, so that a transfer it has just cancelled has hung up before the server counts.
        const std::size_t inFlight = platform::network::transfersInFlight();
        // Equal counts mean that only held replies are outstanding. With three transfers in flight
        // and one of them held, polling goes on until the other two have finished and both counts
        // are 1.
        if (inFlight == http_->heldCount()) return;
        if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("a transfer does not finish");
        std::this_thread::sleep_for(kSettlePause);
    }
}

void DevServer::control(std::string_view line) {
    std::vector<std::string> words = platform::split(platform::trim(line), " ");
    std::erase(words, "");
    if (words.empty()) throw std::runtime_error("the server was told nothing");
    if (words.front() == "cut") return sockets_->cut(words.back() == "midframe");
    // Fault verbs are tried first, so a service's control verb of the same name would never be
    // reached, and neither would one called "cut".
    if (!faults_.plan(words)) backend_.control(words.front(), {words.begin() + 1, words.end()});
}

HttpReply DevServer::serve(const HttpRequest& request) {
    try {
        // Any folder will do, so that a test gateway can have an address of its own.
        if (request.isPost && request.path.ends_with(kGatewayFile)) return serveGateway(request);
        if (!request.isPost && request.path.starts_with(kResourceFolder)) {
            return serveDownload(request.path.substr(kResourceFolder.size()));
        }
        return httpError(404);
    } catch (const std::exception& error) {
        errors_.push_back(fmt::format("{}: {}", request.path, error.what()));
        return httpError(500);
    }
}

HttpReply DevServer::serveGateway(const HttpRequest& request) {
    const std::string presentedKey = sessionKeyIn(request.cookies);
    // Carried from call to call, so that those after a sign-in in the same envelope already run as
    // the new role.
    std::string sessionKey = presentedKey;
    amf::Envelope answers;
    Fault fault;
    for (const amf::Message& call : amf::decodeEnvelope(request.body).messages) {
        // Once a fault is found it holds for the remaining calls of the envelope too, and no
        // further one is spent on them. Earlier calls have been served normally, but spoil still
        // acts on the whole reply.
        if (fault.kind == Fault::Kind::None) fault = faults_.take(call.target);
        Value envelope = answer(call.target, call.body, fault, sessionKey);
        const bool isFault = envelope.isNone();
        if (isFault) envelope = Value::map({{"level", "error"}, {"code", "Server.Processing"}});
        // The whole envelope is thinned, so the result or the server time can go missing as well
        // as fields of the data.
        if (fault.kind == Fault::Kind::Omit) envelope = withFieldsLeftOut(std::move(envelope), fault.amount);
        answers.messages.push_back(
            {call.response + std::string(isFault ? amf::kOnStatus : amf::kOnResult), "null", std::move(envelope)});
    }
    HttpReply reply{.contentType = std::string(amf::kContentType), .body = amf::encodeEnvelope(answers)};
    if (sessionKey != presentedKey) reply.setCookie = fmt::format("{}{}; Path=/; HttpOnly", kSessionCookie, sessionKey);
    return spoil(std::move(reply), fault);
}

// Refuse answers without asking the backend, and Status, Fail and Drop leave the answer empty, as
// an exception does. Under Delay, Garble, Truncate and Omit the call really runs, so its changes
// to the state remain even if the client cannot read the reply. Exceptions are caught here and not
// in serve, so that the other calls of the envelope still get their answers.
Value DevServer::answer(const std::string& method, const Value& args, const Fault& fault, std::string& sessionKey) {
    std::optional<Backend::Answer> answer;
    try {
        if (fault.kind == Fault::Kind::Refuse) {
            answer = {fault.amount, Value::map()};
        } else if (fault.kind != Fault::Kind::Status && !isLost(fault)) {
            answer = backend_.call(method, args.items(), sessionKey);
        }
    } catch (const std::exception& error) {
        errors_.push_back(fmt::format("{}: {}", method, error.what()));
    }
    record({method, args, answer ? answer->result : kUnanswered});
    if (!answer) return {};
    return Value::map(
        {{"command", method}, {"result", answer->result}, {"data", answer->data}, {"serverTime", backend_.now()}});
}

HttpReply DevServer::serveDownload(const std::string& path) {
    const Fault fault = faults_.take(path);
    // A download has no envelope to carry a refusal or a remoting fault, so both end as a 404,
    // just like a path without content.
    const bool isRefused = isLost(fault) || fault.kind == Fault::Kind::Refuse || fault.kind == Fault::Kind::Status;
    auto content = isRefused ? std::nullopt : backend_.download(path);
    record({path, {}, content ? 0 : kUnanswered});
    return spoil(content ? HttpReply{.body = std::move(*content)} : httpError(404), fault);
}

void DevServer::record(LoggedCall call) {
    // The log stays at 1000 entries by dropping the oldest, while callCount_ goes on rising.
    if (calls_.size() == kCallsKept) calls_.pop_front();
    calls_.push_back(std::move(call));
    ++callCount_;
}

}  // namespace devserver
