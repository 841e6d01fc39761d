/*
 * Holds the parts of Manager that need full types or formatting: the text table, reached through
 * the characters object, and the throw that names a missing id.
 */
#include "core/Manager.h"

#include <fmt/format.h>

#include <stdexcept>

#include "core/text/Characters.h"

namespace velmor {

Langage* Manager::language() {
    const Characters* characters = Factory::getInstance().getObj(ManagerType::characters);
    return characters ? characters->language().get() : nullptr;
}

void Manager::failMissing(std::string_view id) {
    throw std::logic_error(fmt::format("there is no shared object \"{}\"", id));
}

}  // namespace velmor
