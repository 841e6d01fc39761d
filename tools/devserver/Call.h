#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "devserver/State.h"
#include "devserver/Tables.h"
#include "platform/loop/Random.h"
#include "service/Packet.h"

namespace devserver {

/// Ends a call with a result other than 0, and undoes all that the call has changed.
struct Refusal {
    int result;
};

/// The client shows the text of that id; a result below 0 fails silently.
[[noreturn]] inline void refuse(int textId) {
    throw Refusal{textId};
}

inline void require(bool condition, int textId) {
    if (!condition) refuse(textId);
}

/// "You are not logged in", which makes the client quit.
inline constexpr int kTextSessionLost = 2035;

/// Where the server is to be found.
struct Addresses {
    std::string gateway;    ///< The base URL, with a closing slash.
    std::string resources;  ///< Likewise.
    std::string socketHost;
    int socketPort = 0;
};

/// A role's login. The gateway knows it by a cookie and the socket by its key.
struct Session {
    std::string key;
    std::string uid;
    int roleId = 0;
    int serverId = 0;
};

/// A message for the socket of one role, or of all.
struct Push {
    std::optional<int> roleId;
    velmor::SocketMessage message;
};

/// What a service works with while it serves one method, packet, download or control line.
class Call {
public:
    /// What stays the same from call to call.
    struct Setting {
        const Tables& tables;
        const Addresses& addresses;
        const std::string& assetsFolder;
    };

    struct Input {
        std::string method;
        Value args;
        std::optional<Session> session;
        double now = 0;
        std::uint64_t seed = 1;
    };

    Call(const Setting& setting, const State& state, Input input);

    const std::string& method() const { return input_.method; }
    /// None beyond the last argument.
    const Value& arg(int index) const { return input_.args[index]; }
    const Value& args() const { return input_.args; }

    /// Whole Unix seconds.
    double now() const { return input_.now; }
    /// Depends only on the server's seed, the method and how often that has been called.
    platform::Random& random() { return random_; }
    const Tables& tables() const { return setting_.tables; }
    const Addresses& addresses() const { return setting_.addresses; }
    const std::string& assetsFolder() const { return setting_.assetsFolder; }

    bool isSignedIn() const { return input_.session.has_value(); }
    /// The caller's role. Refuses the call when there is none.
    int roleId() const;
    /// Makes that role the caller from now on, and returns the key for its socket login.
    std::string signIn(int roleId, std::string uid, int serverId);
    const std::optional<Session>& session() const { return input_.session; }

    /// A slot of the caller's role, of any role, or of the world: none until a service writes to it. The reference
    /// holds for the whole call.
    Value& state(std::string_view slot) { return stateOf(roleId(), slot); }
    Value& stateOf(int roleId, std::string_view slot);
    Value& world(std::string_view slot);
    /// The caller's slot as it was when the call began.
    Value stateBefore(std::string_view slot) const;
    /// A role exists once one of its slots holds something.
    bool hasRole(int roleId) const;
    std::vector<int> roleIds() const;

    /// Sends the message when the call has succeeded. One with an id from 40000 on starts with a `SHORT` result.
    void push(int roleId, velmor::SocketMessage message) { pushes_.push_back({roleId, std::move(message)}); }
    void broadcast(velmor::SocketMessage message) { pushes_.push_back({std::nullopt, std::move(message)}); }

private:
    friend class Backend;

    Setting setting_;
    const State& before_;
    State state_;
    Input input_;
    platform::Random random_;
    std::vector<Push> pushes_;
};

}  // namespace devserver
