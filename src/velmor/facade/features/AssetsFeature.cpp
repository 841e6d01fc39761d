#include "platform/mvc/Facade.h"
#include "velmor/command/assets/UpdateGameAssetsCommand.h"

namespace velmor {

void addAssetsFeature(Facade& facade) {
    facade.registerCommand<UpdateGameAssetsCommand>(UPDATE_GAME_ASSETS);
}

}  // namespace velmor
