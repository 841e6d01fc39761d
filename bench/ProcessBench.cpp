#include <chrono>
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
/// The client's fixed waits on the way to the login screen, one after the other: half a second before it shows the
/// login background and starts loading, and half a second between loading its first files and reading the texts.
constexpr double kFixedWaits = 500 + 500;
constexpr double kLongestLaunch = 30'000;
constexpr std::chrono::microseconds kServerPause{500};
/// Drawing is what uploads the pictures; ten times a second is enough for that.
constexpr int kFramesPerDrawing = 6;

std::vector<std::string> bareWindow() {
    return {besideProgram("velmor-bare-window")};
}

double timeUntilReady(const std::vector<std::string>& command) {
    std::optional<Child> child;
    return elapsedTime([&] { child.emplace(command).awaitReady(); });
}

double peakMegabytes(const std::vector<std::string>& command) {
    Child child(command);
    child.awaitReady();
    return child.peakResidentMegabytes();
}

}  // namespace

Pair startup() {
    devserver::DevServer server({.assetsFolder = besideProgram("assets"), .clock = make<SystemClock>()});
    const std::vector<std::string> client{besideProgram("velmor-bench"), "--launch-to-login", server.gateway()};
    const std::jthread serving([&server](const std::stop_token& stop) {
        for (; !stop.stop_requested(); std::this_thread::sleep_for(kServerPause)) server.poll();
    });
    return sideBySide(
        kLaunchRounds, [&] { return timeUntilReady(client) - kFixedWaits; },
        [] { return timeUntilReady(bareWindow()); });
}

void launchToLogin(const std::string& gateway) {
    drive::Client client({.gateway = gateway, .device = deviceOptions(), .window = {}}, make<SystemClock>());
    while (!Facade::current().retrieveMediator("LoginMediator")) {
        if (client.loop().now() > kLongestLaunch) throw std::runtime_error("the login screen does not open");
        client.loop().step();
    }
    finishFrame();
    Child::reportReady();
}

Pair fightMemory() {
    return {peakMegabytes({besideProgram("velmor-bench"), "--play-fight"}), peakMegabytes(bareWindow())};
}

void playFight() {
    Veteran veteran;
    veteran.enterFight();
    for (int frame = 0; frame < Veteran::kFightFrames; ++frame) {
        const bool isDrawn = frame % kFramesPerDrawing == 0;
        veteran.window().setRendering(isDrawn);
        veteran.loop().step();
        if (isDrawn) finishFrame();
    }
    Child::reportReady();
}

}  // namespace bench
