#pragma once

#include <optional>
#include <string>

namespace velmor::model {

/// The account's role on one server.
struct ServerRole {
    int Rid = 0;
    int ServerId = 0;
    double LoginTime = 0;
};

enum class ServerState { recommended = 1, new_, normal, full };

/// A game server.
class ServerObj {
public:
    /// The id of the account's role there, or 0.
    int rid() const { return roleObj ? roleObj->Rid : 0; }

    int id = 0;
    std::string Name;
    int Recommend = 0;  ///< 1 when the operator recommends it.
    double Num = 0;     ///< Its load.
    double Time = 0;    ///< When it opened, in Unix seconds.
    ServerState State = ServerState::normal;
    std::optional<ServerRole> roleObj;
};

}  // namespace velmor::model
