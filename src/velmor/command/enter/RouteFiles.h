#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velmor {

/// The files that a route loads, in order: `RouteFiles().atlas(Config::BG_PATH, "bg_4").plainAtlas(...)`.
///
/// A file is the newer of its shipped and its downloaded copy; a plain one is always the shipped copy.
class RouteFiles {
public:
    RouteFiles& file(std::string_view folder, std::string_view fileName);
    RouteFiles& plainFile(std::string_view folder, std::string_view fileName);
    /// The descriptor and the picture.
    RouteFiles& atlas(std::string_view folder, std::string_view name);
    RouteFiles& plainAtlas(std::string_view folder, std::string_view name);
    /// The picture and the descriptor, for the lists that name them that way round.
    RouteFiles& pictureAndAtlas(std::string_view folder, std::string_view name);
    RouteFiles& plainPictureAndAtlas(std::string_view folder, std::string_view name);

    const std::vector<std::string>& paths() const { return paths_; }

private:
    std::vector<std::string> paths_;
};

}  // namespace velmor
