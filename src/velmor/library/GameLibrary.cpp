/*
 * Answers a request from what is loaded, or starts one load per id and passes the result to those
 * who waited for it.
 */
#include "velmor/library/GameLibrary.h"

#include "platform/loop/Diagnostics.h"

namespace velmor {

GameLibrary::Resource GameLibrary::getResource(const std::string& id, const std::string& file,
                                               const std::string& description, Callback<const Resource&> onLoaded) {
    // An empty address ends the request before the callback is stored, so it is not called. The
    // same holds for an asset found below, which is simply returned.
    if (file.empty()) {
        trace("the address of " + id + " is empty");
        return {};
    }
    if (Resource loaded = findResource(id); !std::holds_alternative<std::monostate>(loaded)) return loaded;

    const auto [pending, isNew] = waiting_.try_emplace(id);
    pending->second.push_back(std::move(onLoaded));
    if (isNew) {
        std::vector<AssetFile> files{{file, id}};
        if (!description.empty()) files.push_back({description, id});
        load(std::move(files), owned([this, id](double progress) {
                 if (progress == 1) finishResource(id);
             }));
    }
    return {};
}

void GameLibrary::purgeQueue() {
    ILibrary::purgeQueue();
    waiting_.clear();
}

GameLibrary::Resource GameLibrary::findResource(std::string_view id) const {
    if (auto texture = getTexture(id)) return texture;
    if (auto atlas = getTextureAtlas(id)) return atlas;
    if (auto sound = getSound(id)) return sound;
    return {};
}

void GameLibrary::finishResource(const std::string& id) {
    // This is empty if the load brought nothing under the id; the callbacks are told so too.
    const Resource resource = findResource(id);
    // The entry is taken out first, so a callback that requests the same id again does not change
    // the list being walked.
    const auto pending = waiting_.extract(id);
    for (const auto& onLoaded : pending.mapped()) onLoaded(resource);
}

}  // namespace velmor
