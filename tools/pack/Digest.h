#pragma once

#include <string>
#include <string_view>

namespace pack {

/// A name for these bytes as this version of the tool would draw or play them: the key of the cache.
std::string digest(std::string_view bytes);

}  // namespace pack
