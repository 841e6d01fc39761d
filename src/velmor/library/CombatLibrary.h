#pragma once

#include <set>

#include "velmor/library/GameLibrary.h"

namespace velmor {

/// What a fight loads, in named batches, one at a time. A texture, atlas or sound that it lacks is looked up in the
/// formation library, so the player's own cards are not loaded twice. `purge` empties it when the fight ends.
class CombatLibrary : public GameLibrary {
public:
    /// A batch has been loaded; the data is its id.
    static constexpr EventType<std::string> COMPLETE{"complete"};

    /// A fight draws what it loads at once, so its pictures are decoded as they load.
    explicit CombatLibrary(Ref<const ILibrary> formationLibrary) : formation_(std::move(formationLibrary)) {
        setDecodesOnLoad(true);
    }

    /// Loads the files after the batches before them. A batch without files, or with an empty path, is dropped whole
    /// and never completes; the answer is then false. `onLoaded` hears of this very batch, before `COMPLETE`.
    bool addEnqueue(std::string id, std::vector<std::string> paths, Callback<> onLoaded = {});
    /// The same for the files of one effect, which counts as loading until its batch is done or forgotten.
    bool loadEffect(std::string id, const std::string& effect, std::vector<std::string> paths, Callback<> onLoaded);
    bool isEffectLoading(const std::string& effect) const { return loadingEffects_.contains(effect); }
    bool isLoading() const { return isLoading_; }
    void setLoading(bool isLoading) { isLoading_ = isLoading; }

    /// Also forgets the batches, so that the next fight's start at once.
    void purgeQueue() override;

    Ref<Texture> getTexture(std::string_view name) const override;
    Ref<TextureAtlas> getTextureAtlas(std::string_view name) const override;
    Ref<Sound> getSound(std::string_view name) const override;

private:
    struct Batch {
        std::string id;
        std::vector<std::string> paths;
        Callback<> onLoaded;
    };

    void startNextBatch();
    void finishBatch(const Batch& batch);

    Ref<const ILibrary> formation_;
    std::deque<Batch> batches_;  // those that wait
    std::set<std::string> loadingEffects_;
    bool isLoading_ = false;
};

}  // namespace velmor
