/*
 * Gives a service a private copy of the state to change, beside a reference to the state as the
 * call found it. Writes go to the copy, while stateBefore reads the original. The caller's own
 * slots are reached through roleId, which refuses the call without a session.
 */
#include "devserver/Call.h"

#include <fmt/format.h>

#include <algorithm>
#include <random>

namespace devserver {
namespace {

/// Not from the seeded generator, whose numbers anybody can foretell.
std::string newSessionKey() {
    std::random_device entropy;
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
}

}  // namespace

// The seed comes from input_, not from the parameter that has been moved from, so random_ must
// stay declared after input_.
Call::Call(const Setting& setting, const State& state, Input input)
    : setting_(setting), before_(state), state_(state), input_(std::move(input)), random_(input_.seed) {}

int Call::roleId() const {
    require(isSignedIn(), kTextSessionLost);
    return input_.session->roleId;
}

std::string Call::signIn(int roleId, std::string uid, int serverId) {
    input_.session = {newSessionKey(), std::move(uid), roleId, serverId};
    return input_.session->key;
}

Value& Call::stateOf(int roleId, std::string_view slot) {
    // Looking up a missing role or slot adds it, empty. That is why hasRole asks for a slot that
    // holds something and not just for an entry.
    return state_.roles[roleId][std::string(slot)];
}

Value& Call::world(std::string_view slot) {
    return state_.world[std::string(slot)];
}

Value Call::stateBefore(std::string_view slot) const {
    const auto role = before_.roles.find(roleId());
    if (role == before_.roles.end()) return {};
    const auto found = role->second.find(slot);
    return found == role->second.end() ? Value() : found->second;
}

bool Call::hasRole(int roleId) const {
    const auto role = state_.roles.find(roleId);
    return role != state_.roles.end() && std::any_of(role->second.begin(), role->second.end(),
                                                     [](const auto& slot) { return !slot.second.isNone(); });
}

std::vector<int> Call::roleIds() const {
    std::vector<int> ids;
    for (const auto& [id, slots] : state_.roles) {
        if (hasRole(id)) ids.push_back(id);
    }
    return ids;
}

}  // namespace devserver
