/*
 * Loads files in batches, one after another, and answers lookups from a second library when its
 * own has nothing. `addEnqueue` starts a batch at once if none is running; otherwise the batch
 * waits until the one before it finishes. `isLoading_` is what keeps two batches from being
 * started together, so it has to change in step with the list.
 */
#include "velmor/library/CombatLibrary.h"

#include <algorithm>

namespace velmor {

bool CombatLibrary::addEnqueue(std::string id, std::vector<std::string> paths, Callback<> onLoaded) {
    if (paths.empty() || std::find(paths.begin(), paths.end(), "") != paths.end()) return false;
    batches_.push_back({std::move(id), std::move(paths), std::move(onLoaded)});
    if (!isLoading_) startNextBatch();
    return true;
}

bool CombatLibrary::loadEffect(std::string id, const std::string& effect, std::vector<std::string> paths,
                               Callback<> onLoaded) {
    const bool isQueued = addEnqueue(std::move(id), std::move(paths), owned([this, effect, onLoaded] {
                                         loadingEffects_.erase(effect);
                                         onLoaded();
                                     }));
    // Marked only when the batch was accepted: a refused one never runs the callback that erases
    // the name.
    if (isQueued) loadingEffects_.insert(effect);
    return isQueued;
}

void CombatLibrary::willShow(const std::set<std::string>& pictures) {
    shown_.insert(pictures.begin(), pictures.end());
    prepare(pictures);
}

void CombatLibrary::purgeQueue() {
    GameLibrary::purgeQueue();
    batches_.clear();
    loadingEffects_.clear();
    shown_.clear();
    // If the flag stayed true, the next `addEnqueue` would only store its batch, with no load left
    // to start it.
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

    // The batch leaves the list before its load begins, and the listener below holds a copy, so
    // clearing the list does not take away its id or callback.
    const Batch batch = std::move(batches_.front());
    batches_.pop_front();
    enqueue(batch.paths);
    loadQueue(owned([this, batch](double progress) {
        // Lower values are mere progress; 1 means that the queue is done.
        if (progress == 1) finishBatch(batch);
    }));
}

void CombatLibrary::finishBatch(const Batch& batch) {
    // The next batch reads nothing before this listener has returned. Starting it first keeps a listener that fails,
    // or that empties the library, from leaving the batches stuck or doubled.
    startNextBatch();
    batch.onLoaded();
    bubble(COMPLETE, batch.id);
}

}  // namespace velmor
