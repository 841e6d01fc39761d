#include "platform/mvc/Facade.h"
#include "velmor/command/language/InitLanguageCommand.h"
#include "velmor/module/language/Language.h"

namespace velmor {

void addTextFeature(Facade& facade) {
    facade.registerProxy<model::Language>();
    facade.registerCommand<InitLanguageCommand>(INIT_LANGUAGE);
}

}  // namespace velmor
