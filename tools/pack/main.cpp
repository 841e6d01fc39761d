/*
 * Reads the command line, settles the content, assets and cache folders, and runs either the full
 * build or a single sheet. The exit code is 2 for wrong usage and 1 for an exception.
 */
#include <cstdlib>
#include <iostream>
#include <vector>

#include "Pack.h"

namespace {

pack::Folders foldersFor(const std::string& content, const std::string& out) {
    std::filesystem::path assets = std::filesystem::absolute(out).lexically_normal();
    // A trailing slash leaves the file name empty. Without this step the parent of "/work/assets/"
    // would be "/work/assets", and the default cache would land inside the assets.
    if (!assets.has_filename()) assets = assets.parent_path();
    const char* cache = std::getenv("VELMOR_PACK_CACHE");
    return {content, assets, cache && *cache ? cache : assets.parent_path() / "pack-cache"};
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const bool wantsSheet = arguments.size() == 5 && arguments[2] == "--sheet";
    if (arguments.size() != 2 && !wantsSheet) {
        std::cerr << "usage: velmor-pack CONTENT_DIR OUT_DIR [--sheet NAME FILE.png]\n";
        return 2;
    }
    try {
        const pack::Folders folders = foldersFor(arguments[0], arguments[1]);
        if (wantsSheet) {
            pack::writeSheet(folders, arguments[3], arguments[4]);
        } else {
            pack::build(folders);
        }
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
