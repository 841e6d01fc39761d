#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/event/EventDispatcher.h"
#include "platform/value/Ref.h"

namespace platform {

class AssetLoad;
class BitmapFont;
class Sound;
class Texture;
class TextureAtlas;

/// A file to load, and the name of the asset that it makes.
struct AssetFile {
    std::string path;
    std::string name;
};

/// Textures, atlases, sounds and bitmap fonts by name, and the queue that loads them.
///
/// An asset is named after its file, without folder and extension. A picture (.png, .jpg, .atf) is a texture; loaded
/// with the .xml of the same name it is an atlas, and with the .fnt that names it a bitmap font. An .mp3 is a sound.
/// Lookups answer null for what is not there. Removing an asset only drops the store's reference to it.
class AssetStore : public EventDispatcher {
public:
    /// Tells those who wait for a load that it has been abandoned.
    static constexpr EventType<> QUEUE_PURGED{"queuePurged"};

    AssetStore();
    ~AssetStore() override;

    /// A relative path starts at the application's folder. An empty one is passed over.
    void enqueue(const std::string& path);
    void enqueue(const std::vector<std::string>& paths);
    /// Loads what has been queued since the last call, over the coming frames and after any load still under way.
    /// `onProgress` hears the fraction done, and 1 exactly once: a missing or broken file is reported and left out.
    void loadQueue(Callback<double> onProgress = {});
    /// Forgets the queue and abandons every unfinished load, whose `onProgress` hears no more.
    virtual void purgeQueue();
    /// Also drops every asset. The store can be filled again.
    void purge();

    /// A loose texture, or else a region of any atlas.
    virtual Ref<Texture> getTexture(std::string_view name) const;
    /// The loose textures and atlas regions whose names start with `prefix`, in name order, case ignored.
    std::vector<Ref<Texture>> getTextures(std::string_view prefix) const;
    virtual Ref<TextureAtlas> getTextureAtlas(std::string_view name) const;
    virtual Ref<Sound> getSound(std::string_view name) const;

    /// Each replaces an asset of that kind and name.
    void addTexture(const std::string& name, Ref<Texture> texture);
    void addTextureAtlas(const std::string& name, Ref<TextureAtlas> atlas);
    void addSound(const std::string& name, Ref<Sound> sound);
    void addBitmapFont(const std::string& name, Ref<BitmapFont> font);

    void removeTexture(const std::string& name) { textures_.erase(name); }
    void removeTextureAtlas(const std::string& name) { atlases_.erase(name); }
    void removeSound(const std::string& name) { sounds_.erase(name); }

    /// Whether each file loaded is written to the developers' trace.
    void setVerbose(bool verbose) { verbose_ = verbose; }
    /// Whether pictures are decoded as they load, for a store whose pictures are drawn as soon as they are there, so
    /// that the frame that first shows one need not decode it. Otherwise they are decoded when first drawn.
    void setDecodesOnLoad(bool decodes) { decodesOnLoad_ = decodes; }
    /// In a store that decodes as it loads, whether the picture of that name is: each one, unless the store knows
    /// which are to be shown.
    virtual bool decodesAsItLoads(std::string_view /*picture*/) const { return true; }

protected:
    /// Like `loadQueue`, for files that have not been through the queue.
    void load(std::vector<AssetFile> files, Callback<double> onProgress);

private:
    template <class Asset>
    using Named = std::map<std::string, Ref<Asset>, std::less<>>;

    void continueLoading();

    Named<Texture> textures_;
    Named<TextureAtlas> atlases_;
    Named<Sound> sounds_;
    Named<BitmapFont> fonts_;
    std::vector<AssetFile> queue_;
    std::deque<Ref<AssetLoad>> loads_;
    Subscription loading_;
    bool verbose_ = false;
    bool decodesOnLoad_ = false;
};

}  // namespace platform
