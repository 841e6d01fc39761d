#pragma once

#include <string>
#include <vector>

#include "core/resource/AssetManifest.h"

namespace velmor {

/// Chooses between the shipped and the downloaded copy of a file. It takes paths such as "assets/config/card.dat" and
/// gives native paths, the empty one for a file that is nowhere.
class GetResourcePath {
public:
    static inline AssetManifest localMd5;
    static inline AssetManifest storageMd5;

    /// Reads both manifests from disk: before the first load, and again when the asset update has changed them.
    static void readManifests();

    /// The newer copy by the manifests; else the downloaded one; else the shipped one. A file that neither folder
    /// holds is reported with "flashError".
    static std::string getFile(const std::string& path);
    static std::vector<std::string> getFileList(const std::vector<std::string>& paths);
    /// The downloaded copy, else the shipped one, without the manifests and without a report.
    static std::string getPath(const std::string& path);
    /// Where the shipped copy belongs, for the loads that name a plain path.
    static std::string shipped(const std::string& path);
};

}  // namespace velmor
