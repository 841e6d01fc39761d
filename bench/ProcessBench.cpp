#include <algorithm>
#include <chrono>
#include <mutex>
#include <thread>

#include "Benchmarks.h"
#include "Child.h"
#include "FinishFrame.h"
#include "SampleGame.h"
#include "Veteran.h"
#include "devserver/DevServer.h"
#include "platform/mvc/Facade.h"

namespace bench {
namespace {

using namespace platform;

constexpr int kLaunchRounds = 11;
/// Each of the client's fixed waits on the way to the login screen, one after the other: half a second before it shows
/// the login background and starts loading, and half a second between loading its first files and reading the texts.
constexpr double kFixedWait = 500;
constexpr int kFixedWaits = 2;
constexpr double kLongestLaunch = 30'000;
constexpr std::chrono::microseconds kServerPause{500};
/// Drawing is what uploads the pictures; ten times a second is enough for that.
constexpr int kFramesPerDrawing = 6;

/// The stand-in server, served by a thread of the bench, so that a measured process holds only the client.
class ServerElsewhere {
public:
    ServerElsewhere() {
        serving_ = std::jthread([this](const std::stop_token& stop) {
            for (; !stop.stop_requested(); std::this_thread::sleep_for(kServerPause)) {
                const std::scoped_lock turn(turn_);
                server_.poll();
            }
        });
    }

    const std::string& gateway() { return server_.gateway(); }
    /// A line of a journey's "server" step.
    void tell(const std::string& line) {
        const std::scoped_lock turn(turn_);
        server_.control(line);
    }

private:
    devserver::DevServer server_{{.assetsFolder = besideProgram("assets"), .clock = make<SystemClock>()}};
    std::mutex turn_;
    std::jthread serving_;  // last, so that it stops first
};

std::vector<std::string> bareWindow() {
    return {besideProgram("velmor-bare-window")};
}

struct FightRun {
    double peakMegabytes;
    Pair frames;  // the longest drawn frame and the median one
};

/// Less the time that the process reports as waited.
double timeUntilReady(const std::vector<std::string>& command) {
    std::optional<Child> child;
    Pair reported{};
    const double elapsed = elapsedTime([&] { reported = child.emplace(command).awaitReady(); });
    return elapsed - reported.subject;
}

double median(std::vector<double> values) {
    std::ranges::nth_element(values, values.begin() + values.size() / 2);
    return values[values.size() / 2];
}

/// The fight of `playFight`, once for all that is measured of it.
const FightRun& fightRun() {
    static const FightRun run = [] {
        ServerElsewhere server;
        Child child({besideProgram("velmor-bench"), "--play-fight", "--gateway", server.gateway()});
        const Pair frames = child.awaitReady([&server](const std::string& line) { server.tell(line); });
        return FightRun{child.peakResidentMegabytes(), frames};
    }();
    return run;
}

double peakMegabytes(const std::vector<std::string>& command) {
    Child child(command);
    child.awaitReady();
    return child.peakResidentMegabytes();
}

}  // namespace

Pair startup() {
    ServerElsewhere server;
    const std::vector<std::string> client{besideProgram("velmor-bench"), "--launch-to-login", server.gateway()};
    return sideBySide(
        kLaunchRounds, [&] { return timeUntilReady(client); }, [] { return timeUntilReady(bareWindow()); });
}

void launchToLogin(const std::string& gateway) {
    drive::Client client({.gateway = gateway, .device = deviceOptions(), .window = {}}, make<SystemClock>());
    // Only from the moment each wait is set to the moment it ends: the rest of the frames that set them is work.
    double waited = 0;
    int waits = 0;
    client.loop().watchTimers([&](double delay, double elapsed) {
        if (delay != kFixedWait) return;
        waited += elapsed;
        ++waits;
    });
    while (!Facade::current().retrieveMediator("LoginMediator")) {
        if (client.loop().now() > kLongestLaunch) throw std::runtime_error("the login screen does not open");
        client.loop().step();
    }
    finishFrame();
    if (waits != kFixedWaits) throw std::runtime_error("the way to the login screen no longer waits twice");
    Child::reportReady({waited, 0});
}

Pair fightMemory() {
    return {fightRun().peakMegabytes, peakMegabytes(bareWindow())};
}

Pair fightLongestFrame() {
    return fightRun().frames;
}

void playFight(const std::string& gateway) {
    // A server that the bench runs is told by way of the bench; without one, the process runs its own.
    std::optional<Veteran> veteran;
    if (gateway.empty()) {
        veteran.emplace();
    } else {
        veteran.emplace(gateway, Child::ask);
    }
    veteran->enterFight();
    // The longest of all frames, since one that is not drawn would only be longer if it were; the median of those
    // drawn, since that is what a frame of the fight costs.
    std::vector<double> drawnFrames;
    double longest = 0;
    for (int frame = 0; frame < Veteran::kFightFrames; ++frame) {
        const bool isDrawn = frame % kFramesPerDrawing == 0;
        veteran->window().setRendering(isDrawn);
        const double time = elapsedTime([&] {
            veteran->loop().step();
            if (isDrawn) finishFrame();
        });
        longest = std::max(longest, time);
        if (isDrawn) drawnFrames.push_back(time);
    }
    Child::reportReady({longest, median(drawnFrames)});
}

}  // namespace bench
