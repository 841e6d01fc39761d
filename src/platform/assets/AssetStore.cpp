#include "platform/assets/AssetStore.h"

#include <utility>

#include "platform/assets/AssetLoad.h"
#include "platform/display/TextureAtlas.h"
#include "platform/loop/Loop.h"
#include "platform/text/Fonts.h"

namespace platform {
namespace {

/// A store stops loading for the frame once it has read this much, over all its loads under way. A measure of bytes,
/// unlike one of time, makes runs repeatable. Pictures are only checked as they load, so a few megabytes cost a frame
/// no more than a few milliseconds.
constexpr std::size_t kBytesPerFrame = 4 * 1024 * 1024;

template <class Map>
typename Map::mapped_type findIn(const Map& assets, std::string_view name) {
    const auto found = assets.find(name);
    return found == assets.end() ? nullptr : found->second;
}

}  // namespace

AssetStore::AssetStore() = default;
AssetStore::~AssetStore() = default;

void AssetStore::enqueue(const std::string& path) {
    if (!path.empty()) queue_.push_back({path, assetNameOf(path)});
}

void AssetStore::enqueue(const std::vector<std::string>& paths) {
    for (const std::string& path : paths) enqueue(path);
}

void AssetStore::loadQueue(Callback<double> onProgress) {
    load(std::exchange(queue_, {}), std::move(onProgress));
}

void AssetStore::load(std::vector<AssetFile> files, Callback<double> onProgress) {
    loads_.push_back(make<AssetLoad>(std::move(files), std::move(onProgress), verbose_, decodesOnLoad_));
    if (loading_.isActive()) return;
    loading_ = Loop::current().eachFrame(Loop::Phase::Load, owned(&AssetStore::continueLoading));
}

/// A load that a listener starts as another ends goes on in the same frame, while the frame's share lasts.
void AssetStore::continueLoading() {
    const Lifeline isAlive = lifeline();
    for (std::size_t bytes = 0; !loads_.empty() && bytes < kBytesPerFrame;) {
        const Ref<AssetLoad> load = loads_.front();
        bytes += load->continueInto(*this, kBytesPerFrame - bytes);
        if (load->isDone()) std::erase(loads_, load);
        load->reportProgress();  // last, as the listener may load, purge or drop this store
        if (!isAlive.isAlive()) return;
    }
    if (loads_.empty()) loading_.cancel();
}

void AssetStore::purgeQueue() {
    queue_.clear();
    loads_.clear();
    loading_.cancel();
    dispatch(QUEUE_PURGED);
}

void AssetStore::purge() {
    purgeQueue();
    textures_.clear();
    atlases_.clear();
    sounds_.clear();
    fonts_.clear();
}

Ref<Texture> AssetStore::getTexture(std::string_view name) const {
    if (Ref<Texture> loose = findIn(textures_, name)) return loose;
    for (const auto& [atlasName, atlas] : atlases_) {
        if (Ref<Texture> region = atlas->getTexture(name)) return region;
    }
    return nullptr;
}

std::vector<Ref<Texture>> AssetStore::getTextures(std::string_view prefix) const {
    std::vector<Ref<Texture>> found;
    for (const auto& [name, texture] : textures_) {
        if (name.starts_with(prefix)) found.push_back(texture);
    }
    for (const auto& [name, atlas] : atlases_) {
        const std::vector<Ref<Texture>> regions = atlas->getTextures(prefix);
        found.insert(found.end(), regions.begin(), regions.end());
    }
    sortByName(found);
    return found;
}

Ref<TextureAtlas> AssetStore::getTextureAtlas(std::string_view name) const {
    return findIn(atlases_, name);
}

Ref<Sound> AssetStore::getSound(std::string_view name) const {
    return findIn(sounds_, name);
}

void AssetStore::addTexture(const std::string& name, Ref<Texture> texture) {
    texture->setName(name);
    textures_[name] = std::move(texture);
}

void AssetStore::addTextureAtlas(const std::string& name, Ref<TextureAtlas> atlas) {
    atlases_[name] = std::move(atlas);
}

void AssetStore::addSound(const std::string& name, Ref<Sound> sound) {
    sounds_[name] = std::move(sound);
}

void AssetStore::addBitmapFont(const std::string& name, Ref<BitmapFont> font) {
    fonts::registerBitmapFont(name, font);
    fonts_[name] = std::move(font);
}

}  // namespace platform
