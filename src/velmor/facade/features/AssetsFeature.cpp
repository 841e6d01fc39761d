/*
 * Binds the notifications for updating the game's assets and for removing a mediator to the
 * commands that handle them.
 */
#include "platform/mvc/Facade.h"
#include "velmor/command/assets/MediatorRemoveCommand.h"
#include "velmor/command/assets/UpdateGameAssetsCommand.h"
#include "velmor/events/CommandEvent.h"

namespace velmor {

void addAssetsFeature(Facade& facade) {
    facade.registerCommand<UpdateGameAssetsCommand>(UPDATE_GAME_ASSETS);
    facade.registerCommand<MediatorRemoveCommand>(MEDIATOR_REMOVE);
}

}  // namespace velmor
