/*
 * Reads and writes files as a whole. A write fills a draft beside the target and renames it into
 * place, and a copy is a read followed by such a write. Operations that change the disk report
 * failure by throwing `Error`, while questions and reads answer false or nothing.
 */
#include "platform/storage/Files.h"

#include <fmt/format.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

namespace platform::files {
namespace {

namespace fs = std::filesystem;

// `unique_ptr` skips the deleter for null, so a failed `fopen` needs no care here.
struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, CloseFile>;

[[noreturn]] void fail(std::string_view action, const std::string& path, std::error_code cause) {
    throw Error(fmt::format("cannot {} {}: {}", action, path, cause.message()));
}

/// Returns only when the content has reached the disk, so that a rename never publishes half a file.
std::error_code writeThrough(const std::string& path, std::string_view content) {
    const File file(std::fopen(path.c_str(), "wb"));
    // The order matters: `fflush` hands C's buffer to the system, and `fsync` sends it on to the
    // disk. The chain stops at the first failure, and `errno` is taken before the file closes and
    // could change it.
    const bool written =
        file && (content.empty() || std::fwrite(content.data(), 1, content.size(), file.get()) == content.size()) &&
        std::fflush(file.get()) == 0 && ::fsync(::fileno(file.get())) == 0;
    return written ? std::error_code() : std::error_code(errno, std::generic_category());
}

}  // namespace

bool exists(const std::string& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

bool isFolder(const std::string& path) {
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

std::optional<std::string> read(const std::string& path) {
    // Some systems let a folder be opened for reading, so only regular files pass.
    if (!exists(path)) return std::nullopt;
    const File file(std::fopen(path.c_str(), "rb"));
    if (!file) return std::nullopt;

    // Sized first: growing a string of megabytes by chunks copies it again and again.
    std::string content;
    std::error_code unknown;
    const std::uintmax_t size = fs::file_size(path, unknown);
    if (!unknown) content.resize(size);
    // Cuts the string to what was really read. The loop then fetches the rest if the file has
    // grown or its size is unknown: sized at 10 but holding 15, it gains 5 there.
    content.resize(std::fread(content.data(), 1, content.size(), file.get()));
    std::array<char, 64 * 1024> chunk;
    while (const size_t count = std::fread(chunk.data(), 1, chunk.size(), file.get())) {
        content.append(chunk.data(), count);
    }
    // `fread` returns zero both at the end and on an error; only this tells them apart.
    if (std::ferror(file.get())) return std::nullopt;
    return content;
}

void write(const std::string& path, std::string_view content) {
    std::error_code error;
    // A bare file name has no parent to create. From here on, each step runs only if none before
    // it failed.
    if (const fs::path folder = fs::path(path).parent_path(); !folder.empty()) fs::create_directories(folder, error);

    // In the same folder, hence normally on the same file system, as a rename needs.
    const std::string draft = path + ".part";
    if (!error) error = writeThrough(draft, content);
    if (!error) fs::rename(draft, path, error);
    if (error) {
        std::remove(draft.c_str());
        fail("write", path, error);
    }
}

void copy(const std::string& source, const std::string& destination, bool overwrite) {
    if (!overwrite && exists(destination)) fail("copy to", destination, std::make_error_code(std::errc::file_exists));
    // Read in full before anything is written, so copying a file onto itself keeps its content.
    const std::optional<std::string> content = read(source);
    if (!content) fail("copy", source, std::make_error_code(std::errc::no_such_file_or_directory));
    write(destination, *content);
}

void removeAll(const std::string& path) {
    std::error_code error;
    fs::remove_all(path, error);
    if (error) fail("remove", path, error);
}

std::string join(std::string_view folder, std::string_view relative) {
    return fmt::format("{}{}{}", folder, folder.empty() || folder.ends_with('/') ? "" : "/", relative);
}

std::string normalized(std::string_view relative) {
    // Works on the text alone, without looking at the disk. "a/.." becomes "." and "a/b/.."
    // becomes "a/".
    return fs::path(relative).lexically_normal().generic_string();
}

bool staysInside(std::string_view relative) {
    // A zero byte would end the path early; the other two are separators on some systems.
    if (relative.find_first_of(std::string_view("\0\\:", 3)) != std::string_view::npos) return false;
    const fs::path path = fs::path(relative).lexically_normal();
    // Normalising leaves unresolved ".." steps only at the front, so testing the first is enough:
    // "a/../../b" turns into "../b" and is refused. An empty path has no file name and fails
    // before `begin` is dereferenced.
    return path.has_filename() && path.is_relative() && path != "." && *path.begin() != "..";
}

}  // namespace platform::files
