#pragma once

#include "velmor/library/GameLibrary.h"

namespace velmor {

/// What a fight loads, in named batches, one at a time. A texture, atlas or sound that it lacks is looked up in the
/// formation library, so the player's own cards are not loaded twice. `purge` empties it when the fight ends.
class CombatLibrary : public GameLibrary {
public:
    /// A batch has been loaded; the data is its id.
    static constexpr EventType<std::string> COMPLETE{"complete"};

    explicit CombatLibrary(Ref<const ILibrary> formationLibrary) : formation_(std::move(formationLibrary)) {}

    /// Loads the files after the batches before them. A batch without files, or with an empty path, is dropped whole
    /// and never completes.
    void addEnqueue(std::string id, std::vector<std::string> paths);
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
    };

    void startNextBatch();
    void finishBatch(const std::string& id);

    Ref<const ILibrary> formation_;
    std::deque<Batch> batches_;  // those that wait
    bool isLoading_ = false;
};

}  // namespace velmor
