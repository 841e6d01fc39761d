/*
 * Keeps one type-erased table per class for as long as a Hubs object lives; a new Hubs starts with
 * none.
 */
#include "core/Hub.h"

#include <fmt/format.h>

#include <map>
#include <optional>
#include <stdexcept>
#include <typeindex>

namespace velmor {
namespace {

std::optional<std::map<std::type_index, Ref<void>>> tables;

}  // namespace

Hubs::Hubs() {
    tables.emplace();
}

Hubs::~Hubs() {
    tables.reset();
}

Ref<void>& Hubs::slot(const std::type_info& table) {
    if (!tables) throw std::logic_error("the hubs exist only while the facade does");
    // A class not seen before gets a null Ref, which `hub` fills. The reference outlasts later
    // insertions, since map nodes do not move.
    return (*tables)[table];
}

void requireNewRow(bool added, std::string_view hub, std::string_view name) {
    if (!added) throw std::logic_error(fmt::format("the {} has a row for \"{}\" already", hub, name));
}

}  // namespace velmor
