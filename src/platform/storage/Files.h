#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

/// Whole files, addressed by native path. Contents are bytes held in a `std::string`.
namespace platform::files {

/// A file could not be written, copied or removed; the message names the file and the cause.
struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Whether `path` names a regular file.
bool exists(const std::string& path);

/// Whether `path` names a folder.
bool isFolder(const std::string& path);

/// The content of the file, or nothing when it is missing or cannot be read.
std::optional<std::string> read(const std::string& path);

/// Creates or replaces the file, and the folders that lead to it. Whenever the process dies, the file holds either
/// its old or its new content.
void write(const std::string& path, std::string_view content);

/// Copies as `write` writes. An existing destination is an error unless `overwrite` is set.
void copy(const std::string& source, const std::string& destination, bool overwrite = false);

/// Removes a file, or a folder with all that it holds. A missing one is no error.
void removeAll(const std::string& path);

std::string join(std::string_view folder, std::string_view relative);

/// The path without "." and "name/.." steps or doubled separators: "a//./b/../c" is "a/c".
std::string normalized(std::string_view relative);

/// Whether `relative`, joined to any folder, names something below that folder. Check every path from outside with it.
bool staysInside(std::string_view relative);

}  // namespace platform::files
