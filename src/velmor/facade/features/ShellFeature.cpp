/*
 * Binds the notifications that concern the application as a whole, such as configuration, entering
 * a screen, restart, exit, update and sharing, to the commands that carry them out; it adds no
 * proxy, route or hand-out step.
 */
#include "platform/mvc/Facade.h"
#include "velmor/command/app/LifecycleCommands.h"
#include "velmor/command/config/InitConfigCommand.h"
#include "velmor/command/enter/EnterCommand.h"

namespace velmor {

void addShellFeature(Facade& facade) {
    facade.registerCommand<InitConfigCommand>(INIT_CONFIG);
    facade.registerCommand<EnterCommand>(ENTER);
    facade.registerCommand<GameProcessCommand>(GAME_PROCESS);
    facade.registerCommand<RemoveAllDataCommand>(REMOVE_ALL_DATA);
    facade.registerCommand<RestartGameCommand>(RESTART_GAME);
    facade.registerCommand<ExitGameCommand>(EXIT_GAME);
    facade.registerCommand<UpdateGameCommand>(UPDATE_GAME);
    facade.registerCommand<ShowAnnouncementCommand>(SHOW_ANNOUNCEMENT);
    facade.registerCommand<ShareCommand>(SHARE);
}

}  // namespace velmor
