/*
 * Starts the game's facade for tests and supplies the sample tables, read from the assets folder
 * beside the test program rather than from the working directory.
 */
#include "support/GameTest.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/utils/CookieStore.h"
#include "velmor/Config.h"

namespace velmor {

std::string sampleAssetsFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
}

const ConfigTables& sampleTables() {
    // Read once per run and shared by the tests. Each table's key is its file name without the
    // extension.
    static const ConfigTables tables = [] {
        ConfigTables read;
        for (const auto& file : std::filesystem::directory_iterator(sampleAssetsFolder() + "/config")) {
            read.config[file.path().stem()] = (std::ostringstream() << std::ifstream(file.path()).rdbuf()).str();
        }
        return read;
    }();
    return tables;
}

GameTest::GameTest() : facade("http://127.0.0.1:9/") {
    CookieStore::init(Config::PLATFORM);
    setenv("SDL_AUDIODRIVER", "dummy", 1);  // The hand-out starts the hall music.
    facade.startup();
}

void GameTest::loadTables(const ConfigTables& tables) {
    facade.send(INIT_CONFIG, tables);
}

}  // namespace velmor
