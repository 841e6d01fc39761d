/*
 * Looks tables up by name and throws for an unknown one, where std::map's own operator[] would
 * insert an empty text.
 */
#include "velmor/events/CommandEvent.h"

#include <fmt/format.h>

#include <stdexcept>

namespace velmor {

const std::string& ConfigTables::operator[](std::string_view name) const {
    const auto found = config.find(name);
    if (found == config.end()) throw std::runtime_error(fmt::format("the table {}.dat is missing", name));
    return found->second;
}

}  // namespace velmor
