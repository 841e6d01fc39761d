/*
 * Runs a client frame by frame, together with its server, and turns what goes wrong into
 * exceptions. The client is created on first use and again after it has been stopped, while the
 * server, clock and storage folder last as long as the session. Every advance in time comes down
 * to single frames: transfers finish, the loop steps, new server calls are recorded, and then
 * faults are thrown. Listeners only note faults, so that these surface at the end of a frame and
 * not in the middle of the client's own code.
 */
#include "drive/Session.h"

#include <fmt/format.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>

#include "devserver/DevServer.h"
#include "drive/Journey.h"
#include "platform/loop/Diagnostics.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/Mediator.h"
#include "platform/net/Network.h"
#include "platform/net/RemotingConnection.h"
#include "platform/storage/Files.h"
#include "velmor/module/staticData/EveryDayAcListObj.h"
#include "velmor/module/staticData/StaticData.h"

namespace drive {
namespace {

using namespace platform;
using namespace std::chrono_literals;

constexpr auto kLongestTransfer = 30s;
/// Searching the stage costs more than a frame, so a long wait looks only so often.
constexpr double kEagerMilliseconds = 250;
constexpr double kLookMilliseconds = 100;

std::string makeStorageFolder() {
    std::string path = std::filesystem::temp_directory_path() / "velmor-drive-XXXXXX";
    // `mkdtemp` writes the final name over the X's in place, so `path` is both template and
    // result.
    if (!::mkdtemp(path.data())) throw Failure("cannot make " + path);
    return path;
}

void closeTimedEvents() {
    using velmor::model::StaticData;
    if (!Facade::current().retrieveProxy(StaticData::NAME)) return;  // the client is still starting
    for (const auto& event : Notifier::proxy<StaticData>().getEveryDayAcList()) event->Date.clear();
}

}  // namespace

Session::Session(Options options) : options_(std::move(options)) {
    ClientOptions& client = options_.client;
    if (client.gateway.empty()) {
        const std::string assets = files::join(DesktopDevice(client.device).appFolder(), "assets");
        // The server shares the session's clock, so both sides see the same time. Its gateway goes
        // into the stored options, from which every later client is built.
        server_ = std::make_unique<devserver::DevServer>(devserver::Options{.assetsFolder = assets, .clock = clock_});
        client.gateway = server_->gateway();
    } else {
        // An outside server does not follow this clock, so the clock starts from the system's
        // time.
        clock_->setWall(SystemClock().wall());
    }
    // Made once per session and not per client, so a restarted client finds what the previous one
    // stored.
    client.device.storageFolder = makeStorageFolder();
}

Session::~Session() {
    // The client goes before the folder it stores to. Passing an error code keeps a failed removal
    // from throwing out of the destructor.
    stopClient();
    std::error_code ignored;
    std::filesystem::remove_all(options_.client.device.storageFolder, ignored);
}

Client& Session::client() {
    if (client_) return *client_;
    client_ = std::make_unique<Client>(options_.client, clock_);
    Loop& loop = client_->loop();
    listen(loop, MISSING,
           [this](const Missing& what) { noteFault(fmt::format("missing {} {}", what.kind, what.name)); });
    listen(loop, UNCAUGHT_ERROR, [this](const UncaughtError& error) { noteFault("error " + error.message); });
    listen(client_->window(), Window::CLOSE, [this] { noteFault("the window was closed"); });
    // With its own server the session takes calls from there, results included. Otherwise it
    // records them here as they are made, without a result.
    if (!server_) {
        listen(loop, RemotingConnection::CALLED, [this](const RemotingConnection::Call& call) {
            calls_.add({std::string(call.method), call.arguments});
        });
    }
    // frame() calls client() again, which is harmless only because `client_` is already set.
    frame();
    return *client_;
}

void Session::stopClient() {
    client_.reset();
}

void Session::tellServer(const std::string& line) {
    if (!server_) throw Failure("only the journey's own stand-in server can be told anything");
    server_->control(line);
}

void Session::frame() {
    Loop& loop = client().loop();
    if (loop.isQuitting()) throw Failure("the client has quit");
    // Transfers finish before the step, so the step can already work with their answers.
    awaitTransfers();
    // Repeated in each frame, because the proxy is absent while a client starts and a restart
    // brings that state back.
    if (!hasTimedEvents_) closeTimedEvents();
    loop.step();
    if (server_) collectFromServer();
    if (!options_.client.window.headless) {
        // With a visible window each frame also takes its length in real time; headless runs do
        // not wait.
        std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(Loop::kFrameMilliseconds));
    }
    throwFaults();
}

void Session::throwFaults() {
    // The list is emptied as it is thrown, so the next frame does not report the same faults
    // again.
    if (!faults_.empty()) throw Failure(fmt::format("{}", fmt::join(std::exchange(faults_, {}), "\n  ")));
}

void Session::advance(double milliseconds) {
    const Loop& loop = client().loop();
    // Half a frame of slack absorbs rounding in the clock. If a frame took 20 ms, 100 ms would aim
    // at 90 and stop after five frames, even with the clock at 99.99.
    const double lastFrame = loop.now() + milliseconds - Loop::kFrameMilliseconds / 2;
    while (loop.now() < lastFrame && !loop.isQuitting()) frame();
}

// The condition is tested before the time, so one that already holds succeeds without a frame,
// even with a limit of zero.
bool Session::advanceUntil(double milliseconds, const std::function<bool()>& condition) {
    const Loop& loop = client().loop();
    const double start = loop.now();
    while (!condition()) {
        const double waited = loop.now() - start;
        if (waited >= milliseconds) return false;
        frame();
        // The frame just played counts towards the 100 ms between looks, so a late success or
        // timeout may be noticed up to about that much later.
        if (waited > kEagerMilliseconds) advance(kLookMilliseconds - Loop::kFrameMilliseconds);
    }
    return true;
}

std::string Session::saveShot(const std::string& name) {
    if (!files::staysInside(name)) throw Failure("a shot must stay inside the shots folder");
    const std::filesystem::path path = files::join(options_.shotsFolder, name + ".png");
    // A name may contain folders, which have to exist before the picture is saved.
    std::filesystem::create_directories(path.parent_path());
    client().window().screenshot().savePng(path);
    return path;
}

void Session::report(const std::string& failure) {
    std::fflush(stdout);
    fmt::print(stderr, "{}\n", failure);
    // Going on without a client would make client() start a new one just for the report.
    if (!isRunning()) return;
    std::string mediators;
    for (const auto& mediator : Facade::current().mediators()) mediators += " " + mediator->name();
    fmt::print(stderr, "  mediators:{}\n{}{}", mediators, client().scene().summary(), calls_.summary());
    fmt::print(stderr, "  shot: {}\n", saveShot("failure"));
}

void Session::awaitTransfers() {
    if (server_) return server_->settle();
    // What another process pushes through the socket cannot be waited for, only given a moment in each frame.
    const auto deadline = std::chrono::steady_clock::now() + kLongestTransfer;
    // The body runs once even with nothing in flight, which gives pushed data its moment. The
    // deadline is set anew in each frame.
    do {
        if (std::chrono::steady_clock::now() > deadline) throw Failure("the gateway does not answer");
        std::this_thread::sleep_for(1ms);
    } while (network::transfersInFlight() > 0);
}

void Session::collectFromServer() {
    const auto& latest = server_->calls();
    const std::size_t fresh = server_->callCount() - std::exchange(callsCollected_, server_->callCount());
    // With 12 calls in total, 9 already collected and 10 held, the last 3 are added, from index 7.
    // If more are new than are held, it starts at 0.
    for (std::size_t i = latest.size() - std::min(fresh, latest.size()); i < latest.size(); ++i) {
        calls_.add({latest[i].method, latest[i].args, latest[i].result});
    }
    for (const std::string& error : server_->takeErrors()) noteFault("server error " + error);
}

// Allowed patterns are checked when a fault is noted, so allowing one later does not remove it
// from the list. Repeats are dropped only until the list is thrown.
void Session::noteFault(std::string description) {
    const auto covers = [&](const std::string& pattern) { return matchesPattern(description, pattern); };
    if (std::any_of(allowed_.begin(), allowed_.end(), covers)) return;
    if (std::find(faults_.begin(), faults_.end(), description) != faults_.end()) return;
    faults_.push_back(std::move(description));
}

}  // namespace drive
