/*
 * Reads and writes whole files as bytes.
 */
#include "Files.h"

#include <fstream>
#include <random>
#include <sstream>

namespace pack {

std::optional<std::string> readFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

void writeFile(const std::filesystem::path& path, std::string_view bytes) {
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    // The draft sits in the target's folder, so the rename stays on one file system; the random
    // suffix keeps drafts of parallel runs apart.
    const std::string draft = path.string() + "." + std::to_string(std::random_device()());
    std::ofstream file(draft, std::ios::binary);
    file.write(bytes.data(), std::ssize(bytes));
    // Closing flushes, so the check below also catches late write errors.
    file.close();
    if (!file) throw std::runtime_error("cannot write " + path.string());
    std::filesystem::rename(draft, path);
}

}  // namespace pack
