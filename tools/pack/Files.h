#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace pack {

std::optional<std::string> readFile(const std::filesystem::path& path);

/// Replaces the file in one step, so that another run that shares the folder never reads half of it.
void writeFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace pack
