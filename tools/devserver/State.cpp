/*
 * Converts the server's state to and from JSON text, an object with the world's slots under
 * "world" and each role's under "roles".
 */
#include "devserver/State.h"

#include <fmt/format.h>

#include "platform/storage/Files.h"
#include "platform/value/Json.h"

namespace devserver {
namespace {

using platform::Value;

State::Slots readSlots(const Value& stored) {
    return {stored.asMap().begin(), stored.asMap().end()};
}

Value writeSlots(const State::Slots& slots) {
    return Value::map({slots.begin(), slots.end()});
}

}  // namespace

State State::load(const std::string& path) {
    if (!platform::files::exists(path)) return {};
    const auto stored = platform::json::tryParse(platform::files::read(path).value_or(""));
    // Text that parses but lacks "roles" counts as damaged too; toJson writes that key even when
    // there are no roles.
    if (!stored || !stored->has("roles")) {
        throw std::runtime_error(fmt::format("{} is damaged; remove it to start afresh", path));
    }
    State state{.world = readSlots((*stored)["world"])};
    // JSON keys are texts, so toJson writes role 12 under "12" and the id is parsed back here.
    for (const auto& [id, slots] : (*stored)["roles"].asMap()) state.roles[platform::parseInt(id)] = readSlots(slots);
    return state;
}

std::string State::toJson() const {
    Value::Map byId;
    for (const auto& [id, slots] : roles) byId.emplace_back(std::to_string(id), writeSlots(slots));
    return platform::json::write(Value::map({{"world", writeSlots(world)}, {"roles", Value::map(std::move(byId))}}));
}

}  // namespace devserver
