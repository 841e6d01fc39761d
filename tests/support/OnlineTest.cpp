/*
 * Adds a development server to the game fixture and runs it in step with the client's loop, on the
 * same clock.
 */
#include "support/OnlineTest.h"

#include <fmt/format.h>

#include "core/Manager.h"
#include "service/IService.h"
#include "velmor/Config.h"

namespace velmor {

// The server borrows the loop's clock through a pointer that owns nothing. This holds because loop
// belongs to the base class and is destroyed after server.
OnlineTest::OnlineTest(devserver::Services services)
    : server({.assetsFolder = sampleAssetsFolder(), .clock = Ref<Clock>(Ref<void>(), &loop.clock())},
             std::move(services)) {
    Config::reset(server.gateway());
    Config::SOCKET_URL = server.backend().addresses().socketHost;
    Config::PORT = server.backend().addresses().socketPort;
    Manager::require(ManagerType::amf).connect(Config::LIVE_AMF_URL);
}

void OnlineTest::run(double milliseconds) {
    for (const double end = loop.now() + milliseconds; loop.now() < end;) {
        server.settle();
        loop.step();
    }
}

bool OnlineTest::runUntil(const std::function<bool()>& condition, double milliseconds) {
    // The condition is asked before the time, so one that comes true in the last frame still
    // counts.
    for (const double end = loop.now() + milliseconds; !condition(); run(Loop::kFrameMilliseconds)) {
        if (loop.now() >= end) return false;
    }
    return true;
}

std::string OnlineTest::served() const {
    std::string text;
    for (const auto& call : server.calls())
        text += fmt::format("{}{}={}", text.empty() ? "" : " ", call.method, call.result);
    return text;
}

}  // namespace velmor
