#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/AssetStore.h"

namespace platform {

/// A file's name without folder and extension.
std::string assetNameOf(std::string_view path);

/// One load of an asset store: files that belong together, turned into assets a few each frame.
class AssetLoad {
public:
    AssetLoad(std::vector<AssetFile> files, Callback<double> onProgress, bool verbose, bool decodesPictures);

    /// Loads files until `bytes` have been read or none is left, and answers how many were read.
    std::size_t continueInto(AssetStore& store, std::size_t bytes);
    bool isDone() const { return next_ == files_.size(); }
    void reportProgress() const;

private:
    /// An atlas or font descriptor that waits for its picture.
    struct Descriptor {
        std::string name;
        std::string xml;
        bool isFont = false;
    };

    /// Answers the size of the file.
    std::size_t loadFile(const AssetFile& file, AssetStore& store);
    Ref<Texture> picture(std::string file, const std::string& path, bool decodes) const;
    void addPicture(const std::string& name, Ref<Texture> picture, AssetStore& store);

    std::vector<AssetFile> files_;
    std::size_t next_ = 0;
    std::map<std::string, Descriptor> descriptors_;  // by the name of the picture
    Callback<double> onProgress_;
    bool verbose_;
    bool decodesPictures_;
};

}  // namespace platform
