/*
 * Sets up the models without a window: it reads the sample tables, starts the facade, hands it the
 * tables, then creates the user and a role with no experience.
 */
#include "SampleGame.h"

#include <filesystem>

#include "platform/storage/Files.h"
#include "velmor/events/CommandEvent.h"
#include "velmor/module/role/Role.h"
#include "velmor/module/user/User.h"

namespace bench {

using namespace velmor;

std::string besideProgram(const std::string& name) {
    // Resolves the running executable, so the result does not depend on the working directory.
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
}

DesktopDevice::Options deviceOptions() {
    return {.storageFolder = besideProgram("bench-storage")};
}

SampleGame::SampleGame() {
    ConfigTables tables;
    for (const auto& file : std::filesystem::directory_iterator(besideProgram("assets/config"))) {
        // Keyed by the file name without its extension.
        tables.config[file.path().stem()] = files::read(file.path()).value();
    }
    facade.startup();
    facade.send(INIT_CONFIG, tables);
    facade.proxy<model::User>().createUser();
    const Value role = Value::map({{"Exp", 0}, {"PayNum", 0}});
    facade.proxy<model::User>().setPlayerRoleObj(facade.proxy<model::Role>().createRoleObj(1, role));
}

}  // namespace bench
