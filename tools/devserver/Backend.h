#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "devserver/Options.h"
#include "devserver/Services.h"

namespace devserver {

/// The server without its sockets: it runs the services over the state. Tests of a service call it directly.
class Backend {
public:
    struct Answer {
        int result = 0;
        Value data;
    };

    explicit Backend(Options options, Services services = allServices());

    /// Serves a method for the holder of `sessionKey`, which a sign-in replaces. Throws when the method is unknown or
    /// its service breaks; the state is then unchanged, as after a refusal.
    Answer call(std::string_view method, const Value::List& args, std::string& sessionKey);
    /// The same as the role that signed in last.
    Answer call(std::string_view method, const Value::List& args = {});
    /// Returns the result. A message that no service knows is ignored.
    int receive(const std::string& sessionKey, velmor::Packet packet);
    std::optional<std::string> download(const std::string& path);
    /// Throws when no service knows the verb, or its service refuses.
    void control(std::string_view verb, const Value::List& args);

    const Session* findSession(const std::string& key) const;
    /// What the services have sent to sockets since it was last asked.
    std::vector<Push> takePushes() { return std::exchange(pushes_, {}); }

    const Options& options() const { return options_; }
    const State& state() const { return state_; }
    Addresses& addresses() { return addresses_; }
    /// Whole Unix seconds.
    double now() const;

private:
    /// Runs `work` on a copy of the state, which replaces the state unless `work` throws. Returns the result.
    int transact(std::string_view name, const Value::List& args, std::string& sessionKey, const Services::Step& work);
    void commit(State state);
    std::uint64_t nextSeed(std::string_view name);

    Options options_;
    Services services_;
    Tables tables_;
    Addresses addresses_;
    State state_;
    std::string savedJson_;
    std::map<std::string, Session> sessions_;
    std::string lastSessionKey_;
    std::map<std::string, std::uint64_t, std::less<>> callCounts_;
    std::vector<Push> pushes_;
};

}  // namespace devserver
