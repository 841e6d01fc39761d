/*
 * Passes file work to the platform's file functions. Failed writes throw, and `tryWriting` is the
 * place that turns such an error into a trace and false, while the readers answer with an empty
 * optional.
 */
#include "core/resource/FileUtil.h"

#include "platform/loop/Diagnostics.h"
#include "platform/loop/Loop.h"
#include "platform/storage/Files.h"

namespace velmor::FileUtil {

namespace files = platform::files;

void copyTo(const std::string& source, const std::string& destination, bool overwrite) {
    files::copy(source, destination, overwrite);
}

void copyToAsync(const std::string& source, const std::string& destination, bool overwrite) {
    // The arguments are captured by value, since the caller's strings may be gone when the copy
    // runs. An error is thrown in that later task, so `tryWriting` around this call does not catch
    // it.
    platform::Loop::current().post(platform::detached([=] { copyTo(source, destination, overwrite); }));
}

void writeString(const std::string& path, std::string_view text) {
    files::write(path, text);
}

void writeByte(const std::string& path, std::string_view bytes) {
    files::write(path, bytes);
}

// The first error ends the callback, and files it had already written stay. Exceptions of other
// types pass through.
bool tryWriting(const std::function<void()>& write) {
    try {
        write();
        return true;
    } catch (const files::Error& error) {
        platform::trace(error.what());
        return false;
    }
}

std::optional<std::string> readByte(const std::string& folder, std::string_view name) {
    return files::read(files::join(folder, name));
}

std::optional<std::string> readText(const std::string& path) {
    constexpr std::string_view kByteOrderMark = "\uFEFF";
    std::optional<std::string> text = files::read(path);
    // The mark takes three bytes in UTF-8. A file with nothing else in it gives an empty string,
    // which differs from an unreadable one.
    if (text && text->starts_with(kByteOrderMark)) text->erase(0, kByteOrderMark.size());
    return text;
}

}  // namespace velmor::FileUtil
