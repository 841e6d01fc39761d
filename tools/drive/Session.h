#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "drive/CallLog.h"
#include "drive/Client.h"
#include "platform/loop/Clock.h"

namespace devserver {
class DevServer;
}

namespace drive {

struct Options {
    ClientOptions client;  ///< Without a gateway, a stand-in server is started.
    std::string shotsFolder;
};

/// What a journey plays in: a virtual clock, a fresh storage folder, a server, and a client that starts when it is
/// first needed. Whatever goes wrong in them is thrown as a `Failure` from the frame in which it happened.
class Session : public platform::Owner {
public:
    explicit Session(Options options);
    ~Session() override;

    /// Changes count from the client's next start.
    ClientOptions& clientOptions() { return options_.client; }
    bool isRunning() const { return client_ != nullptr; }
    Client& client();
    void stopClient();

    platform::VirtualClock& clock() { return *clock_; }
    CallLog& calls() { return calls_; }
    void tellServer(const std::string& line);
    /// Faults whose descriptions match the pattern no longer fail the journey.
    void allow(std::string pattern) { allowed_.push_back(std::move(pattern)); }
    /// For what has gone wrong outside a frame, as in drawing a shot or ending the client.
    void throwFaults();
    /// Until then no timed event ever opens, so that its invitation covers no journey that is about something else.
    /// Counts from the client's next start.
    void enableTimedEvents() { hasTimedEvents_ = true; }

    /// Runs one frame, once all that is on its way to the client has arrived.
    void frame();
    void advance(double milliseconds);
    /// Runs frames until the condition holds; false when it has not within that time.
    bool advanceUntil(double milliseconds, const std::function<bool()>& condition);

    /// Returns the file's path.
    std::string saveShot(const std::string& name);
    /// Prints a failure, and what the player would have been looking at.
    void report(const std::string& failure);

private:
    void awaitTransfers();
    void collectFromServer();
    void noteFault(std::string description);

    Options options_;
    platform::Ref<platform::VirtualClock> clock_ = platform::make<platform::VirtualClock>();
    std::unique_ptr<devserver::DevServer> server_;
    std::unique_ptr<Client> client_;
    CallLog calls_;
    std::size_t callsCollected_ = 0;
    bool hasTimedEvents_ = false;
    std::vector<std::string> allowed_;
    std::vector<std::string> faults_;
};

}  // namespace drive
