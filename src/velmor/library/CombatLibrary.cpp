#include "velmor/library/CombatLibrary.h"

#include <algorithm>

namespace velmor {

void CombatLibrary::addEnqueue(std::string id, std::vector<std::string> paths) {
    if (paths.empty() || std::find(paths.begin(), paths.end(), "") != paths.end()) return;
    batches_.push_back({std::move(id), std::move(paths)});
    if (!isLoading_) startNextBatch();
}

void CombatLibrary::purgeQueue() {
    GameLibrary::purgeQueue();
    batches_.clear();
    isLoading_ = false;
}

Ref<Texture> CombatLibrary::getTexture(std::string_view name) const {
    const auto own = GameLibrary::getTexture(name);
    return own ? own : formation_->getTexture(name);
}

Ref<TextureAtlas> CombatLibrary::getTextureAtlas(std::string_view name) const {
    const auto own = GameLibrary::getTextureAtlas(name);
    return own ? own : formation_->getTextureAtlas(name);
}

Ref<Sound> CombatLibrary::getSound(std::string_view name) const {
    const auto own = GameLibrary::getSound(name);
    return own ? own : formation_->getSound(name);
}

void CombatLibrary::startNextBatch() {
    isLoading_ = !batches_.empty();
    if (!isLoading_) return;

    const Batch batch = std::move(batches_.front());
    batches_.pop_front();
    enqueue(batch.paths);
    loadQueue(owned([this, id = batch.id](double progress) {
        if (progress == 1) finishBatch(id);
    }));
}

void CombatLibrary::finishBatch(const std::string& id) {
    // The next batch reads nothing before the next frame. Starting it first keeps a listener that fails, or that
    // empties the library, from leaving the batches stuck or doubled.
    startNextBatch();
    bubble(COMPLETE, id);
}

}  // namespace velmor
