#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

/// File access for manifests, downloads and the error log. Writes create missing folders, replace a file atomically
/// and throw `platform::files::Error`.
namespace velmor::FileUtil {

void copyTo(const std::string& source, const std::string& destination, bool overwrite = false);
/// The same copy, made in a later frame.
void copyToAsync(const std::string& source, const std::string& destination, bool overwrite = false);

void writeString(const std::string& path, std::string_view text);
void writeByte(const std::string& path, std::string_view bytes);

/// Runs writes that the game can do without. A full or read-only disk is traced and answered with false.
bool tryWriting(const std::function<void()>& write);

/// Nothing when the folder has no such file.
std::optional<std::string> readByte(const std::string& folder, std::string_view name);
/// The text of a UTF-8 file without its byte-order mark, or nothing when it cannot be read.
std::optional<std::string> readText(const std::string& path);

}  // namespace velmor::FileUtil
