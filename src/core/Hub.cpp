#include "core/Hub.h"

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
    return (*tables)[table];
}

}  // namespace velmor
