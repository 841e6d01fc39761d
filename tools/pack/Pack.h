#pragma once

#include <filesystem>
#include <string>

namespace pack {

struct Folders {
    std::filesystem::path content, assets, cache;
};

/// Brings the assets folder up to date with the sources, and returns how many of its files it had to write.
size_t build(const Folders& folders);

/// Writes a contact sheet of the atlas, picture folder or source file `name`.
void writeSheet(const Folders& folders, const std::string& name, const std::filesystem::path& file);

}  // namespace pack
