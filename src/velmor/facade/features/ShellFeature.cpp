#include "platform/mvc/Facade.h"
#include "velmor/command/config/InitConfigCommand.h"

namespace velmor {

void addShellFeature(Facade& facade) {
    facade.registerCommand<InitConfigCommand>(INIT_CONFIG);
}

}  // namespace velmor
