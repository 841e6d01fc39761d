#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/Platform.h"
#include "core/resource/AssetManifest.h"

namespace velmor {

/// A file that the asset update has to fetch.
struct UpdateEntry {
    std::string name;
    std::string path;       ///< On the resource server.
    std::string localPath;  ///< In the assets folder, as the server names it: not to be trusted.
    std::string time;
    double size = 0;  ///< Not a number when the server's figure is none.
    std::string sizeText;
    std::string md5;
};

/// The entries of a version check that are meant for `language` and that the manifest does not list with their time.
std::vector<UpdateEntry> selectUpdates(const Value& upadteData, const std::optional<AssetManifest>& manifest,
                                       const std::string& language);

}  // namespace velmor
