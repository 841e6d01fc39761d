/*
 * Fills the static data proxy from the configuration tables and points the lookup functions of
 * Config at it.
 */
#include "core/Hub.h"
#include "platform/mvc/Facade.h"
#include "velmor/Config.h"
#include "velmor/command/config/InitConfigCommand.h"
#include "velmor/module/staticData/StaticData.h"

namespace velmor {
namespace {

void readStaticData(const ConfigTables& tables) {
    Notifier::proxy<model::StaticData>().reset(tables);
}

void installHooks(const ConfigTables& /*tables*/) {
    // Both hooks fetch the proxy on each call, so they hold no pointer to old data. Code that
    // calls Config::getGameConfig, such as the domain's rank gate, relies on this step having run.
    Config::getCoefConfig = [](std::string_view key) { return Notifier::proxy<model::StaticData>().getCoefObj(key); };
    Config::getGameConfig = [](std::string_view key) {
        return Notifier::proxy<model::StaticData>().getConfigValue(key);
    };
}

}  // namespace

void addStaticDataFeature(Facade& facade) {
    facade.registerProxy<model::StaticData>();

    hub<ConfigHandOut>().add(ConfigStep::staticData, readStaticData);
    hub<ConfigHandOut>().add(ConfigStep::hooks, installHooks);
}

}  // namespace velmor
