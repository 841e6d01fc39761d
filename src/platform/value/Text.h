#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// Every piece between the separators, empty ones too; an empty text is one empty piece.
std::vector<std::string> split(std::string_view text, std::string_view separator);
std::string_view trim(std::string_view text);
std::string replaceAll(std::string_view text, std::string_view what, std::string_view with);

}  // namespace platform
