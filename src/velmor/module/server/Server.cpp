/*
 * Turns the server's reply into ordered server lists and picks the one to suggest. `reset` reads
 * and classifies each server, sorts the recommended and general ones separately, joins them, and
 * only then attaches the account's roles. The suggestion comes last, because it prefers the server
 * of the latest login and otherwise depends on the sorted order.
 */
#include "velmor/module/server/Server.h"

#include <algorithm>

#include "velmor/module/staticData/CoefObj.h"

namespace velmor::model {
namespace {

constexpr double kSecondsADay = 86400;

Ref<ServerObj> readServer(int id, const Value& entry) {
    const auto server = make<ServerObj>();
    server->id = id;
    server->Name = entry["Name"].asText();
    server->Recommend = entry["Recommend"].asInt();
    server->Num = entry["Num"].asInt64();
    server->Time = entry["Time"].asInt64();
    return server;
}

}  // namespace

void Server::reset(const Value& data, const CoefObj& limits, double serverTime) {
    removeAll();
    // Set after `removeAll`, which zeroes it, and before the loop, where `stateOf` measures each
    // server's age against it.
    serverTime_ = serverTime;
    for (const auto& [id, entry] : data["servers"].entries()) {
        if (!entry.isMap()) continue;  // a gap in a list
        const Ref<ServerObj> server = readServer(parseInt(id), entry);
        server->State = stateOf(*server, limits);
        (server->Recommend == 1 ? recommended_ : general_).push_back(server);
    }
    // Sorts by the enum's numbers, so full (4) comes before normal (3) and new (2). Renumbering
    // `ServerState` would reorder the list; servers of equal state keep their order.
    std::ranges::stable_sort(general_, [](const auto& a, const auto& b) { return a->State > b->State; });
    std::ranges::stable_sort(recommended_, [](const auto& a, const auto& b) { return a->Time > b->Time; });
    all_ = recommended_;
    all_.insert(all_.end(), general_.begin(), general_.end());

    // Needs the joined list, since `find` searches `all_`.
    placeRoles(data["roles"]);
    suggested_ = last_ ? last_ : firstChoice();
}

// Leaves `loginServerID_` alone, so the player's choice outlasts a reset.
void Server::removeAll() {
    recommended_.clear();
    general_.clear();
    all_.clear();
    suggested_ = last_ = nullptr;
    serverTime_ = 0;
}

std::string Server::getServerName(int id) const {
    const Ref<ServerObj> server = find(id);
    return server ? server->Name : std::string();
}

Ref<ServerObj> Server::find(int id) const {
    const auto found = std::ranges::find(all_, id, &ServerObj::id);
    return found == all_.end() ? nullptr : *found;
}

ServerState Server::stateOf(const ServerObj& server, const CoefObj& limits) const {
    // Load is tested first, so a recommended server that is full has the state `full` but still
    // stands in the recommended list.
    if (server.Num >= limits.Param1) return ServerState::full;
    if (server.Recommend == 1) return ServerState::recommended;
    // With `Param2` 7 the limit is 604800 seconds, and a server exactly that old still counts as
    // new.
    return serverTime_ - server.Time <= limits.Param2 * kSecondsADay ? ServerState::new_ : ServerState::normal;
}

void Server::placeRoles(const Value& roles) {
    std::optional<ServerRole> latest;
    for (const auto& [rid, entry] : roles.entries()) {
        if (!entry.isMap()) continue;
        const ServerRole role{parseInt(rid), entry["ServerId"].asInt(), entry["LoginTime"].asNumber()};
        if (const auto server = find(role.ServerId)) server->roleObj = role;
        // On equal login times the role read first stays the latest.
        if (!latest || role.LoginTime > latest->LoginTime) latest = role;
    }
    // Null when that role's server is not in the list; `reset` then falls back to `firstChoice`.
    if (latest) last_ = find(latest->ServerId);
}

/// The oldest recommended server, or else a new one if there is any.
Ref<ServerObj> Server::firstChoice() const {
    if (!recommended_.empty()) return recommended_.back();
    // The general list is sorted with the highest state first, so its last entry is a new server
    // if there is one, then a normal one, and a full one only when all are full.
    return general_.empty() ? nullptr : general_.back();
}

}  // namespace velmor::model
