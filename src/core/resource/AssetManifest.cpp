/*
 * Reads a folder's manifest into a snapshot and writes single keys straight to disk. `record`
 * leaves manifests already read as they were, so they must be read again to show the change.
 */
#include "core/resource/AssetManifest.h"

#include "platform/storage/Files.h"
#include "platform/storage/KeyValueStore.h"

namespace velmor {

std::string AssetManifest::pathIn(const std::string& folder) {
    return platform::files::join(folder, "md5.json");
}

AssetManifest AssetManifest::read(const std::string& folder) {
    AssetManifest manifest;
    manifest.times_ = platform::KeyValueStore(pathIn(folder)).data();
    return manifest;
}

void AssetManifest::record(const std::string& folder, std::string_view key, const std::string& value) {
    platform::KeyValueStore file(pathIn(folder));
    file.data().set(key, value);
    file.flush();
}

bool AssetManifest::lists(std::string_view key, const platform::Value& time) const {
    // Testing `has` first keeps an unlisted key from matching; comparing texts lets the number 17
    // match "17".
    return times_.has(key) && (times_[key] == time || times_[key].asText() == time.asText());
}

}  // namespace velmor
