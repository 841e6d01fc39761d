/*
 * Enters handlers for methods, socket packets and control verbs into their tables through one
 * helper, which throws logic_error on a key already taken, so that two services cannot both claim
 * it.
 */
#include "devserver/Services.h"

#include <fmt/format.h>

#include <stdexcept>

namespace devserver {
namespace {

void addOnce(auto& table, const auto& key, auto handler) {
    if (!table.emplace(key, std::move(handler)).second) throw std::logic_error(fmt::format("{} is served twice", key));
}

}  // namespace

void Services::method(std::string_view name, Method handler) {
    addOnce(methods_, name, std::move(handler));
}

void Services::packet(int messageId, PacketHandler handler) {
    addOnce(packets_, messageId, std::move(handler));
}

void Services::control(std::string_view verb, Step step) {
    addOnce(controls_, verb, std::move(step));
}

}  // namespace devserver
