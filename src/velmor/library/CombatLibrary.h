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

    /// A fight draws much of what it loads at once, so the pictures that it is to show are decoded as they load.
    explicit CombatLibrary(Ref<const ILibrary> formationLibrary) : formation_(std::move(formationLibrary)) {
        setDecodesOnLoad(true);
    }

    /// Names pictures (atlases or textures, here or in the formation library) that the fight is to show, so that no
    /// frame of it decodes one: those that are there are decoded now and uploaded by the next frame drawn, the others
    /// as they load. What the fight loads and never names waits undecoded until it is first drawn, if ever. The names
    /// count until the queue is purged, as a fight starts and ends.
    void willShow(const std::set<std::string>& pictures);
    bool decodesAsItLoads(std::string_view picture) const override { return shown_.contains(picture); }

    /// Loads the files after the batches before them. A batch without files, or with an empty path, is dropped whole
    /// and never completes; the answer is then false. `onLoaded` hears of this very batch, before `COMPLETE`.
    bool addEnqueue(std::string id, std::vector<std::string> paths, Callback<> onLoaded = {});
    /// The same for the files of one effect, which counts as loading until its batch is done or forgotten.
    bool loadEffect(std::string id, const std::string& effect, std::vector<std::string> paths, Callback<> onLoaded);
    bool isEffectLoading(const std::string& effect) const { return loadingEffects_.contains(effect); }
    bool isLoading() const { return isLoading_; }
    void setLoading(bool isLoading) { isLoading_ = isLoading; }

    /// Also forgets the batches, so that the next fight's start at once, and the pictures named to be shown.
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
    std::set<std::string, std::less<>> shown_;
    bool isLoading_ = false;
};

}  // namespace velmor
