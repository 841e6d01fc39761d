/*
 * Reads a list of files in portions and turns them into textures, atlases, fonts and sounds in an
 * asset store. The constructor moves descriptors to the front, and `continueInto` then works
 * through the list until its byte budget is used up. A descriptor is kept in `descriptors_` under
 * the name of its picture; when that picture loads, `addPicture` looks it up and decides what to
 * build. A file that fails with a runtime error is reported and skipped, so the rest still load.
 */
#include "platform/assets/AssetLoad.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "platform/audio/Sound.h"
#include "platform/device/Device.h"
#include "platform/display/TextureAtlas.h"
#include "platform/display/TexturePage.h"
#include "platform/loop/Diagnostics.h"
#include "platform/storage/Files.h"
#include "platform/text/BitmapFont.h"

namespace platform {
namespace {

enum class Kind { AtlasDescriptor, FontDescriptor, Picture, Sound, Other };

// The extension decides, and case counts: "a.PNG" is `Other`, which is read and counted but adds
// nothing to the store.
Kind kindOf(std::string_view path) {
    static constexpr std::pair<std::string_view, Kind> kExtensions[] = {
        {".xml", Kind::AtlasDescriptor}, {".fnt", Kind::FontDescriptor}, {".png", Kind::Picture},
        {".jpg", Kind::Picture},         {".atf", Kind::Picture},        {".mp3", Kind::Sound},
    };
    for (const auto& [extension, kind] : kExtensions) {
        if (path.ends_with(extension)) return kind;
    }
    return Kind::Other;
}

bool isDescriptor(const AssetFile& file) {
    const Kind kind = kindOf(file.path);
    return kind == Kind::AtlasDescriptor || kind == Kind::FontDescriptor;
}

std::string fullPath(const std::string& path) {
    return path.starts_with('/') ? path : files::join(Device::current().appFolder(), path);
}

std::string readFile(const std::string& path) {
    auto content = files::read(path);
    // The message leaves out the path because `continueInto` adds it to the report.
    if (!content) throw std::runtime_error("cannot be read");
    return std::move(*content);
}

}  // namespace

std::string assetNameOf(std::string_view path) {
    // Without a slash, `rfind` answers `npos`, and adding 1 wraps it to 0, so nothing is removed.
    // "art/ui/hero.png" gives "hero"; a name without a dot stays whole.
    path.remove_prefix(path.rfind('/') + 1);
    return std::string(path.substr(0, path.rfind('.')));
}

AssetLoad::AssetLoad(std::vector<AssetFile> files, Callback<double> onProgress, bool verbose, bool decodesPictures)
    : files_(std::move(files)),
      onProgress_(std::move(onProgress)),
      verbose_(verbose),
      decodesPictures_(decodesPictures) {
    // Descriptors go first, so that a picture knows on arrival what it is part of.
    std::stable_partition(files_.begin(), files_.end(), isDescriptor);
}

std::size_t AssetLoad::continueInto(AssetStore& store, std::size_t bytes) {
    std::size_t read = 0;
    // The budget is checked between files, so the last one may exceed it: with 100 bytes allowed,
    // files of 60 and 70 are both loaded and 130 is returned.
    while (!isDone() && read < bytes) {
        // The index moves on before loading, so a file that throws is not tried again and `isDone`
        // is still reached. Such a file adds nothing to the bytes read.
        const AssetFile& file = files_[next_++];
        try {
            read += loadFile(file, store);
            if (verbose_) trace("loaded " + file.path);
        } catch (const std::runtime_error& error) {
            const char* what = kindOf(file.path) == Kind::Sound ? "sound" : "texture";
            reportMissing(what, fmt::format("{} ({})", file.path, error.what()));
        }
    }
    return read;
}

void AssetLoad::reportProgress() const {
    // Progress counts files, not bytes: 3 of 12 gives 0.25. Testing `isDone` first also makes an
    // empty list report 1 instead of dividing 0 by 0.
    onProgress_(isDone() ? 1 : static_cast<double>(next_) / static_cast<double>(files_.size()));
}

std::size_t AssetLoad::loadFile(const AssetFile& file, AssetStore& store) {
    const std::string path = fullPath(file.path);
    std::string content = readFile(path);
    // Taken now because the picture case moves `content` away.
    const std::size_t size = content.size();
    switch (kindOf(file.path)) {
        // An atlas is expected to share its asset name with its picture, so that name serves as
        // the key.
        case Kind::AtlasDescriptor: descriptors_[file.name] = {file.name, content}; break;
        case Kind::FontDescriptor:
            // A font's picture may have another name, so the key comes from the picture file named
            // in the descriptor. The font's own name is kept for the store.
            descriptors_.insert_or_assign(assetNameOf(BitmapFont::pictureFile(content)),
                                          Descriptor{file.name, content, true});
            break;
        case Kind::Picture: {
            const bool decodes = decodesPictures_ && store.decodesAsItLoads(file.name);
            addPicture(file.name, picture(std::move(content), path, decodes), store);
            break;
        }
        case Kind::Sound: store.addSound(file.name, make<Sound>(content)); break;
        case Kind::Other: break;
    }
    return size;
}

/// The page reads its file again from `path` when it needs it, rather than holding it once the GPU has the pixels.
/// A store that decodes ahead what it will show expects not to show the others: those keep only their path.
Ref<Texture> AssetLoad::picture(std::string file, const std::string& path, bool decodes) const {
    Ref<Texture> picture = Texture::fromFile(std::move(file), path);
    if (decodes) {
        picture->page()->decode();
        uploadAhead(picture->page());
    } else if (decodesPictures_) {
        // Reached when this load decodes pictures but the store does not want this one decoded
        // now. If the load does not decode at all, the page is left as `fromFile` made it.
        picture->page()->releaseFile();
    }
    return picture;
}

void AssetLoad::addPicture(const std::string& name, Ref<Texture> picture, AssetStore& store) {
    // This relies on descriptors having been loaded earlier. If the descriptor failed to load, the
    // picture is added as a plain texture.
    const auto found = descriptors_.find(name);
    if (found == descriptors_.end()) {
        store.addTexture(name, std::move(picture));
    } else if (const Descriptor& descriptor = found->second; descriptor.isFont) {
        // The font is stored under its descriptor's name, while atlases and plain textures go
        // under the picture's.
        store.addBitmapFont(descriptor.name, make<BitmapFont>(picture, descriptor.xml));
    } else {
        store.addTextureAtlas(name, make<TextureAtlas>(std::move(picture), descriptor.xml));
    }
}

}  // namespace platform
