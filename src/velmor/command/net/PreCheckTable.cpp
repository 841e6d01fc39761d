#include "velmor/command/net/PreCheckTable.h"

#include <fmt/format.h>

#include <stdexcept>

namespace velmor {

void PreCheckTable::add(std::string_view method, Check check) {
    if (!checks_.emplace(method, std::move(check)).second) {
        throw std::logic_error(fmt::format("\"{}\" has a pre-check already", method));
    }
}

bool PreCheckTable::stops(std::string_view method, const platform::Value::List& arguments) const {
    const auto found = checks_.find(method);
    return found != checks_.end() && found->second(platform::Value::list(arguments));
}

}  // namespace velmor
