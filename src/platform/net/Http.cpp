/*
 * Drives HTTP transfers through libcurl's multi interface, without waiting for the network. `get`
 * and `post` fill in a `Transfer` with `Client::prepare` and hand it to `start`, which registers
 * it and gives it a first push. `pump` moves bytes and marks ended transfers as finished, but
 * calls nobody. `runCallbacks`, once in each frame's network phase, reports progress, calls `done`
 * and drops what has finished. So `done` is not heard from inside `start`, even if the transfer
 * fails at once.
 */
#include "platform/net/Http.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <stdexcept>

#include "platform/loop/Loop.h"
#include "platform/net/Curl.h"
#include "platform/net/Network.h"

namespace platform::http {
namespace {

// 256 MiB, or 268,435,456 bytes, held in memory for one response.
constexpr std::size_t kLargestBody = 256 << 20;
constexpr long kConnectSeconds = 15;
constexpr long kStallSeconds = 30;
constexpr long kMostRedirects = 5;

/// Frees a handle of the transfer library with the function that `member` names.
template <auto member>
struct Release {
    void operator()(auto* handle) const { (curl::library().*member)(handle); }
};

struct Transfer {
    // Declared before `handle`, and so destroyed after it: libcurl does not copy a header list,
    // and the handle points to it until it is cleaned up.
    std::unique_ptr<curl_slist, Release<&curl::Library::slistFreeAll>> headers;
    std::unique_ptr<CURL, Release<&curl::Library::easyCleanup>> handle{curl::library().easyInit()};
    Done done;
    Callback<const Progress&> progress;
    Response response;
    std::size_t bytesReported = 0;
    bool finished = false;
    bool active = true;

    // `active` turns false when the caller cancels, or just before `done` is called. The lifeline
    // covers an owner that has ended without cancelling.
    bool isWanted() const { return active && done.lifeline().isAlive(); }

    // The value goes through a C variadic call, which converts nothing to the type the option
    // expects. Numbers must therefore be passed as `long`, as in `1L`, or as `curl_off_t` for the
    // options that end in `_LARGE`.
    void set(CURLoption option, auto value) { curl::library().easySetopt(handle.get(), option, value); }
};

std::size_t appendToBody(char* data, std::size_t, std::size_t count, void* target) {
    std::string& body = *static_cast<std::string*>(target);
    // The subtraction cannot wrap, since the body never grows past the limit. With 10 bytes of
    // room left, a block of 11 is refused whole: libcurl takes a returned count that differs from
    // the one it gave as a write error.
    if (count > kLargestBody - body.size()) return 0;  // fails the transfer
    body.append(data, count);
    return count;
}

/// Runs the transfers of one loop, which keeps it alive.
class Client final : network::Source {
public:
    static Client& current();

    Client();
    ~Client() override;

    Ref<Transfer> prepare(const std::string& url, Done done);
    Subscription start(const Ref<Transfer>& transfer);

private:
    std::size_t pump() override;
    bool hasEndedTransfers();
    void finish(CURL* handle, CURLcode code);
    void detach(Transfer& transfer);
    void runCallbacks();
    static void reportProgress(Transfer& transfer);

    // Members are destroyed in reverse order, so the client lets go of its transfers first, then
    // of the multi handle, and last of the cookie share that the transfers' handles refer to.
    std::unique_ptr<CURLSH, Release<&curl::Library::shareCleanup>> cookies_{curl::library().shareInit()};
    std::unique_ptr<CURLM, Release<&curl::Library::multiCleanup>> multi_{curl::library().multiInit()};
    std::vector<Ref<Transfer>> transfers_;  // in the order started, which is the order heard within a frame
    Subscription waiting_;                  // while there are transfers
};

Client& Client::current() {
    // Only a weak reference: the `client` captured by the frame handler below is the owner. When
    // that handler goes, the client goes too, and the next call makes a new one.
    static std::weak_ptr<Client> instance;
    Ref<Client> client = instance.lock();
    if (!client) {
        instance = client = make<Client>();
        Loop::current().eachFrame(Loop::Phase::Network, detached([client] { client->runCallbacks(); }));
    }
    return *client;
}

Client::Client() {
    if (!cookies_ || !multi_) throw std::runtime_error("cannot set up HTTP");
    // No lock functions are set on the share, so all handles that use it must be driven from one
    // thread.
    curl::library().shareSetopt(cookies_.get(), CURLSHOPT_SHARE, CURL_LOCK_DATA_COOKIE);
}

Client::~Client() {
    // The waiting callback holds a bare `this`, so it has to go first. The handles are then taken
    // out of the multi handle before that is cleaned up.
    waiting_.cancel();
    for (const auto& transfer : transfers_) detach(*transfer);
}

Ref<Transfer> Client::prepare(const std::string& url, Done done) {
    const auto transfer = make<Transfer>();
    if (!transfer->handle) throw std::runtime_error("cannot set up an HTTP transfer");
    transfer->done = std::move(done);
    transfer->set(CURLOPT_URL, url.c_str());
    transfer->set(CURLOPT_PROTOCOLS_STR, "http,https");  // addresses come from servers, and must not open files
    transfer->set(CURLOPT_FOLLOWLOCATION, 1L);
    transfer->set(CURLOPT_MAXREDIRS, kMostRedirects);
    transfer->set(CURLOPT_SHARE, cookies_.get());
    // Setting this option is what turns on the handle's cookie engine; the share alone only says
    // where cookies are kept.
    transfer->set(CURLOPT_COOKIEFILE, "");
    transfer->set(CURLOPT_NOSIGNAL, 1L);
    transfer->set(CURLOPT_QUICK_EXIT, 1L);  // a cancelled transfer does not wait for its name look-up
    transfer->set(CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
    // Together with the next line: a transfer fails after 30 seconds below one byte a second.
    // There is no limit on the total time, so a slow download that keeps moving may go on.
    transfer->set(CURLOPT_LOW_SPEED_LIMIT, 1L);
    transfer->set(CURLOPT_LOW_SPEED_TIME, kStallSeconds);
    transfer->set(CURLOPT_WRITEFUNCTION, appendToBody);
    // libcurl keeps this bare pointer, so the `Transfer` must stay at its address for as long as
    // the handle is in use.
    transfer->set(CURLOPT_WRITEDATA, &transfer->response.body);
    // The option overrides the environment's own list, so it is set only where the environment has
    // none.
    if (!std::getenv("no_proxy") && !std::getenv("NO_PROXY")) transfer->set(CURLOPT_NOPROXY, "localhost,127.0.0.1");
    return transfer;
}

Subscription Client::start(const Ref<Transfer>& transfer) {
    // Must come before the handle is added and pumped, because `finish` looks the transfer up in
    // this list.
    transfers_.push_back(transfer);
    if (!waiting_.isActive()) waiting_ = Loop::current().whileWaiting([this] { return hasEndedTransfers(); });
    if (curl::library().multiAddHandle(multi_.get(), transfer->handle.get()) != CURLM_OK) {
        // A transfer that could not be added is recorded as ended, so that the next frame reports
        // it like any other failure.
        finish(transfer->handle.get(), CURLE_FAILED_INIT);
    }
    pump();  // the connection need not wait for the next frame
    // Shares ownership of the whole transfer but points at its `active` flag, which is all that a
    // subscription needs to cancel it.
    return Subscription(Ref<bool>(transfer, &transfer->active));
}

std::size_t Client::pump() {
    if (transfers_.empty()) return 0;
    // Cancelled transfers leave before any bytes move, so they cost no more traffic. They stay in
    // the list, marked finished, until `runCallbacks` erases them.
    for (const auto& transfer : transfers_) {
        if (!transfer->isWanted()) detach(*transfer);
    }
    int count = 0;
    curl::library().multiPerform(multi_.get(), &count);
    while (const CURLMsg* message = curl::library().multiInfoRead(multi_.get(), &count)) {
        // `finish` removes the handle from the multi handle, after which `message` is no longer
        // valid. Both of its values are read before the call for that reason.
        if (message->msg == CURLMSG_DONE) finish(message->easy_handle, message->data.result);
    }
    return std::count_if(transfers_.begin(), transfers_.end(), [](const auto& each) { return !each->finished; });
}

/// Between frames: moves bytes, and answers whether a transfer has ended whose callback is still to run.
bool Client::hasEndedTransfers() {
    pump();
    return std::ranges::any_of(transfers_, [](const auto& each) { return each->finished && each->isWanted(); });
}

void Client::finish(CURL* handle, CURLcode code) {
    // The handle must belong to a listed transfer. It does, because `runCallbacks` erases a
    // transfer only once it is finished, and by then `detach` has taken its handle out.
    Transfer& transfer = **std::find_if(transfers_.begin(), transfers_.end(),
                                        [handle](const auto& each) { return each->handle.get() == handle; });
    long status = 0;
    curl::library().easyGetinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    transfer.response.status = static_cast<int>(status);
    // A transport error takes precedence over the status. A 404 that arrives whole has `CURLE_OK`,
    // so it keeps its body and gets the error "HTTP status 404".
    if (code != CURLE_OK) {
        transfer.response.error = curl::library().easyStrerror(code);
    } else if (status < 200 || status > 299) {
        transfer.response.error = fmt::format("HTTP status {}", status);
    }
    detach(transfer);
}

void Client::detach(Transfer& transfer) {
    // The exchange makes a second call do nothing, so the handle is removed at most once however
    // the transfer ends.
    if (!std::exchange(transfer.finished, true)) curl::library().multiRemoveHandle(multi_.get(), transfer.handle.get());
}

void Client::runCallbacks() {
    pump();
    // A callback may start and cancel transfers.
    for (const Ref<Transfer>& transfer : std::vector(transfers_)) {
        // Comes before the check for the end, so the last bytes of a successful transfer are
        // reported before its `done`.
        if (transfer->isWanted()) Loop::current().guarded([&] { reportProgress(*transfer); });
        if (!transfer->finished) continue;
        // Erased before `done` runs, so a callback that starts transfers finds this one gone. If
        // it was cancelled, `active` is already false and it is dropped unheard.
        std::erase(transfers_, transfer);
        if (std::exchange(transfer->active, false))
            Loop::current().guarded([&] { transfer->done(transfer->response); });
    }
    if (transfers_.empty()) waiting_.cancel();
}

void Client::reportProgress(Transfer& transfer) {
    const std::size_t loaded = transfer.response.body.size();
    // Stays silent when nothing has arrived since the last report or the transfer has failed.
    // Sizes of 1000, 1000 and 1500 in three frames give two reports.
    if (std::exchange(transfer.bytesReported, loaded) == loaded || !transfer.response.ok()) return;
    curl_off_t total = 0;
    curl::library().easyGetinfo(transfer.handle.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
    // libcurl gives -1 for an unknown length, which becomes 0 here.
    transfer.progress({static_cast<std::int64_t>(loaded), std::max<std::int64_t>(total, 0)});
}

/// Why transfers cannot be made, when the transfer library cannot be loaded.
std::optional<std::string> missingLibrary() {
    try {
        curl::library();
        return std::nullopt;
    } catch (const std::runtime_error& error) {
        return error.what();
    }
}

/// Heard in a later frame, like any other failure.
Subscription failLater(Done done, std::string error) {
    // The flag is shared by the posted call and the subscription, so cancelling before the call
    // runs keeps it silent.
    const auto active = make<bool>(true);
    Loop::current().post(detached([active, done = std::move(done), error = std::move(error)] {
        if (*active) done(Response{.error = error});
    }));
    return Subscription(active);
}

std::string escape(const std::string& text) {
    // The text is allocated by libcurl and must go back through `curl_free`, not `delete`.
    const std::unique_ptr<char, Release<&curl::Library::free>> escaped(
        curl::library().easyEscape(nullptr, text.c_str(), static_cast<int>(text.size())));
    if (!escaped) throw std::bad_alloc();
    return escaped.get();
}

}  // namespace

Subscription get(const std::string& url, Done done, Callback<const Progress&> progress) {
    // Has to be the first step: making the client or a transfer calls into the library, and would
    // throw where the caller expects a failed response.
    if (auto missing = missingLibrary()) return failLater(std::move(done), std::move(*missing));
    Client& client = Client::current();
    const auto transfer = client.prepare(url, std::move(done));
    transfer->progress = std::move(progress);
    return client.start(transfer);
}

Subscription post(const std::string& url, std::string_view contentType, std::string_view body, Done done) {
    if (auto missing = missingLibrary()) return failLater(std::move(done), std::move(*missing));
    Client& client = Client::current();
    const auto transfer = client.prepare(url, std::move(done));
    transfer->headers.reset(curl::library().slistAppend(nullptr, fmt::format("Content-Type: {}", contentType).c_str()));
    transfer->set(CURLOPT_HTTPHEADER, transfer->headers.get());
    // The size must be set before the body. `CURLOPT_COPYPOSTFIELDS` copies that many bytes at
    // once, and without a size it would look for a terminating zero, which a `string_view` need
    // not have.
    transfer->set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    // An empty view may hold a null pointer, which libcurl would not take as a body.
    transfer->set(CURLOPT_COPYPOSTFIELDS, body.empty() ? "" : body.data());
    return client.start(transfer);
}

void loadAhead() {
    curl::loadAhead();
}

std::string encodeForm(const Form& fields) {
    std::string body;
    // The fields a = "1 2" and b = "x&y" give `a=1%202&b=x%26y`. Each field adds at least its "=",
    // so an empty body reliably marks the first one.
    for (const auto& [name, value] : fields) body += (body.empty() ? "" : "&") + escape(name) + "=" + escape(value);
    return body;
}

Subscription postForm(const std::string& url, const Form& fields, Done done) {
    // Checked here as well as in `post`, because `encodeForm` already needs the library for
    // escaping.
    if (auto missing = missingLibrary()) return failLater(std::move(done), std::move(*missing));
    return post(url, "application/x-www-form-urlencoded", encodeForm(fields), std::move(done));
}

}  // namespace platform::http
