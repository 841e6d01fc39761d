/*
 * Serves the app's device requests on a desktop through SDL, and settles both folders once, at
 * construction.
 */
#include "platform/device/DesktopDevice.h"

#include <SDL.h>
#include <fmt/format.h>
#include <unistd.h>

#include <memory>
#include <stdexcept>
#include <utility>

#include "platform/storage/Md5.h"

namespace platform {
namespace {

// Takes over the string that SDL allocated and frees it once it is copied; a null path throws.
std::string takeFolder(char* path) {
    const std::unique_ptr<char, decltype(&SDL_free)> owned(path, SDL_free);
    if (!owned) throw std::runtime_error(fmt::format("cannot find the app's folders: {}", SDL_GetError()));
    return owned.get();
}

}  // namespace

DesktopDevice::DesktopDevice(Options options) : options_(std::move(options)) {
    if (options_.appFolder.empty()) options_.appFolder = takeFolder(SDL_GetBasePath());
    if (options_.storageFolder.empty()) options_.storageFolder = takeFolder(SDL_GetPrefPath("", "velmor"));
}

std::string DesktopDevice::deviceId() const {
    // The zeroed last byte, which the call may not write, ends even a truncated name. The id stays
    // the same as long as host name and storage folder do.
    char host[256] = {};
    ::gethostname(host, sizeof host - 1);
    return md5Hex(host + options_.storageFolder);
}

void DesktopDevice::keepScreenOn() {
    SDL_DisableScreenSaver();
}

void DesktopDevice::openUrl(const std::string& url) {
    // The desktop's opener also starts local files and programs, and the address comes from a server.
    if (!url.starts_with("https://") && !url.starts_with("http://")) {
        // Thrown before SDL is asked, so no other scheme reaches the opener.
        throw std::invalid_argument(fmt::format("not a web address: {}", url));
    }
    if (SDL_OpenURL(url.c_str()) != 0) throw std::runtime_error(fmt::format("cannot open {}: {}", url, SDL_GetError()));
}

}  // namespace platform
