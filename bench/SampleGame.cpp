#include "SampleGame.h"

#include <filesystem>

#include "platform/storage/Files.h"
#include "velmor/events/CommandEvent.h"
#include "velmor/module/role/Role.h"
#include "velmor/module/user/User.h"

namespace velmor {
namespace {

std::filesystem::path programFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

}  // namespace

std::string benchAssetsFolder() { return programFolder() / "assets"; }

SampleGame::SampleGame() : device({.appFolder = programFolder(), .storageFolder = programFolder() / "bench-storage"}) {
    ConfigTables tables;
    for (const auto& file : std::filesystem::directory_iterator(benchAssetsFolder() + "/config")) {
        tables.config[file.path().stem()] = files::read(file.path()).value();
    }
    facade.startup();
    facade.send(INIT_CONFIG, tables);
    facade.proxy<model::User>().createUser();
    const Value role = Value::map({{"Exp", 0}, {"PayNum", 0}});
    facade.proxy<model::User>().setPlayerRoleObj(facade.proxy<model::Role>().createRoleObj(1, role));
}

}  // namespace velmor
