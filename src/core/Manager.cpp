#include "core/Manager.h"

#include <fmt/format.h>

#include <stdexcept>

namespace velmor {

void Manager::failMissing(std::string_view id) {
    throw std::logic_error(fmt::format("there is no shared object \"{}\"", id));
}

}  // namespace velmor
