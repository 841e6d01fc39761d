/*
 * Builds a route's list of paths through chained calls, each of which appends and returns the same
 * object. The atlas methods add two files through the single-file ones, so how a copy is chosen is
 * settled in just two places.
 */
#include "velmor/command/enter/RouteFiles.h"

#include <fmt/format.h>

#include "core/resource/GetResourcePath.h"

namespace velmor {

RouteFiles& RouteFiles::file(std::string_view folder, std::string_view fileName) {
    paths_.push_back(GetResourcePath::getFile(fmt::format("{}/{}", folder, fileName)));
    return *this;
}

RouteFiles& RouteFiles::plainFile(std::string_view folder, std::string_view fileName) {
    paths_.push_back(GetResourcePath::shipped(fmt::format("{}/{}", folder, fileName)));
    return *this;
}

// For the name bg_4 this appends bg_4.xml and then bg_4.atf, both from the given folder.
RouteFiles& RouteFiles::atlas(std::string_view folder, std::string_view name) {
    return file(folder, fmt::format("{}.xml", name)).file(folder, fmt::format("{}.atf", name));
}

RouteFiles& RouteFiles::plainAtlas(std::string_view folder, std::string_view name) {
    return plainFile(folder, fmt::format("{}.xml", name)).plainFile(folder, fmt::format("{}.atf", name));
}

// The same two files as atlas, with the picture queued first.
RouteFiles& RouteFiles::pictureAndAtlas(std::string_view folder, std::string_view name) {
    return file(folder, fmt::format("{}.atf", name)).file(folder, fmt::format("{}.xml", name));
}

RouteFiles& RouteFiles::plainPictureAndAtlas(std::string_view folder, std::string_view name) {
    return plainFile(folder, fmt::format("{}.atf", name)).plainFile(folder, fmt::format("{}.xml", name));
}

}  // namespace velmor
