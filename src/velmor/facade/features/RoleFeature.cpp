/*
 * Registers the role proxy with its two commands, and resets the proxy when the configuration is
 * handed out.
 */
#include "core/Hub.h"
#include "platform/mvc/Facade.h"
#include "velmor/command/config/InitConfigCommand.h"
#include "velmor/command/role/InitRoleInfoCommand.h"
#include "velmor/command/role/RoleLookups.h"
#include "velmor/command/user/UserCommands.h"
#include "velmor/events/NetEvent.h"
#include "velmor/events/UserEvent.h"

namespace velmor {

void addRoleFeature(Facade& facade) {
    facade.registerProxy<model::Role>();

    facade.registerCommand<InitRoleInfoCommand>(INIT_ROLE_INFO);
    facade.registerCommand<UpdateRoleDataCommand>(UPDATE_ROLE_DATA);

    // roleLookups() is called when the step runs, not at registration, and the tables passed in
    // are not used.
    hub<ConfigHandOut>().add(ConfigStep::role,
                             [](const ConfigTables&) { Notifier::proxy<model::Role>().reset(roleLookups()); });
}

}  // namespace velmor
