/*
 * Registers the campaign model and the ways it is filled: its levels from the config tables, the
 * player's part at the barrier step of the hand-over, and later changes through the update
 * command.
 */
#include "core/Hub.h"
#include "platform/mvc/Facade.h"
#include "velmor/command/barrier/BarrierCommands.h"
#include "velmor/command/config/AllDefinitions.h"
#include "velmor/command/config/InitConfigCommand.h"
#include "velmor/command/role/InitRoleInfoCommand.h"
#include "velmor/events/NetEvent.h"
#include "velmor/module/barrier/Barrier.h"

namespace velmor {
namespace {

void readLevels(const ConfigTables& tables) {
    Notifier::proxy<model::Barrier>().reset(tables["barrier"], allDefinitions());
}

}  // namespace

/// The campaign's levels and the player's progress in them.
void addBarrierFeature(Facade& facade) {
    facade.registerProxy<model::Barrier>();

    facade.registerCommand<UpdateBarrierCommand>(UPDATE_BARRIER);

    hub<ConfigHandOut>().add(ConfigStep::barrier, readLevels);
    // The hand-over takes the model as a type and no handler, unlike the config step above.
    hub<PlayerHandOver>().add<model::Barrier>(PlayerStep::barrier);
}

}  // namespace velmor
