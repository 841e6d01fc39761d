/*
 * Picks an asset's native path from two candidates, the downloaded copy in the storage folder and
 * the shipped one in the app folder. `getFile` takes the shipped copy first only if the manifests
 * show it to be newer and it exists; otherwise `getPath` tries storage, then the app.
 * `FileDirectory::init` must come before `readManifests`, which needs its folders.
 */
#include "core/resource/GetResourcePath.h"

#include "core/resource/FileDirectory.h"
#include "core/resource/FlashError.h"
#include "platform/device/Device.h"
#include "platform/storage/Files.h"

namespace velmor {
namespace {

namespace files = platform::files;

constexpr std::string_view kAssetsPrefix = "assets/";

std::string stored(const std::string& path) {
    return files::join(platform::Device::current().storageFolder(), path);
}

bool isShippedNewer(std::string_view path) {
    if (!path.starts_with(kAssetsPrefix)) return false;
    // Manifest keys are relative to the assets folder, so "assets/config/card.dat" is looked up as
    // "config/card.dat".
    const std::string_view key = path.substr(kAssetsPrefix.size());
    const platform::Value& shippedTime = GetResourcePath::localMd5[key];
    const platform::Value& storedTime = GetResourcePath::storageMd5[key];
    // Both times must be set and the stored one strictly smaller: 7 stored against 9 shipped picks
    // the shipped copy, 9 against 9 does not.
    return shippedTime.isTrue() && storedTime.isTrue() && storedTime.asInt() < shippedTime.asInt();
}

}  // namespace

void GetResourcePath::readManifests() {
    localMd5 = AssetManifest::read(FileDirectory::ASSETS);
    storageMd5 = AssetManifest::read(FileDirectory::STORAGE_ASSETS);
}

std::string GetResourcePath::getFile(const std::string& path) {
    if (path.empty()) return {};
    if (isShippedNewer(path) && files::exists(shipped(path))) return shipped(path);

    std::string file = getPath(path);
    if (file.empty()) raiseFlashError(path + "  找不到地址");
    return file;
}

std::vector<std::string> GetResourcePath::getFileList(const std::vector<std::string>& paths) {
    std::vector<std::string> found;
    // A file found nowhere still adds an empty string, so results match `paths` by index.
    for (const std::string& path : paths) found.push_back(getFile(path));
    return found;
}

std::string GetResourcePath::getPath(const std::string& path) {
    for (const std::string& copy : {stored(path), shipped(path)}) {
        if (files::exists(copy)) return copy;
    }
    return {};
}

std::string GetResourcePath::shipped(const std::string& path) {
    return files::join(platform::Device::current().appFolder(), path);
}

}  // namespace velmor
