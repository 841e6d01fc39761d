/*
 * Registers the Gift proxy and, when the configuration reaches the gift step, resets it from the
 * gift table together with the shared definitions.
 */
#include "core/Hub.h"
#include "platform/mvc/Facade.h"
#include "velmor/command/config/AllDefinitions.h"
#include "velmor/command/config/InitConfigCommand.h"
#include "velmor/module/gift/Gift.h"

namespace velmor {
namespace {

void readGifts(const ConfigTables& tables) {
    Notifier::proxy<model::Gift>().reset(tables["gift"], allDefinitions());
}

}  // namespace

void addGiftFeature(Facade& facade) {
    facade.registerProxy<model::Gift>();
    hub<ConfigHandOut>().add(ConfigStep::gift, readGifts);
}

}  // namespace velmor
