#include "core/Hub.h"
#include "platform/mvc/Facade.h"
#include "velmor/command/config/InitConfigCommand.h"
#include "velmor/command/language/InitLanguageCommand.h"
#include "velmor/module/language/Language.h"

namespace velmor {
namespace {

/// The tables hold a text table only when the update has brought a new one.
void installNewTexts(const ConfigTables& tables) {
    if (tables.config.contains("language")) Notifier::send(INIT_LANGUAGE, {.language = tables["language"]});
}

}  // namespace

void addTextFeature(Facade& facade) {
    facade.registerProxy<model::Language>();
    facade.registerCommand<InitLanguageCommand>(INIT_LANGUAGE);
    hub<ConfigHandOut>().add(ConfigStep::language, installNewTexts);
}

}  // namespace velmor
