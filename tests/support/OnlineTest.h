#pragma once

#include <functional>

#include "devserver/DevServer.h"
#include "support/GameTest.h"

namespace velmor {

/// The game without a display, talking over real sockets to a stand-in server on its own virtual clock.
class OnlineTest : public GameTest {
protected:
    explicit OnlineTest(devserver::Services services = devserver::allServices());

    /// Runs frames for that long; the default is enough for a few exchanges with the server.
    void run(double milliseconds = 100);
    /// Runs frames until `condition` holds, for at most that long, and answers whether it came to hold.
    bool runUntil(const std::function<bool()>& condition, double milliseconds);
    /// The names of the calls that have reached the server, with their results: "user.login=0 30001=0".
    std::string served() const;

    devserver::DevServer server;
};

}  // namespace velmor
