/*
 * Registers the user, server and clock proxies and prepares two of them in stages. The
 * configuration hand-out resets the user and the clock, and the player hand-over later includes
 * the same two; the server list has its own command instead.
 */
#include "core/Hub.h"
#include "platform/mvc/Facade.h"
#include "velmor/command/config/InitConfigCommand.h"
#include "velmor/command/role/InitRoleInfoCommand.h"
#include "velmor/command/user/UserCommands.h"
#include "velmor/events/NetEvent.h"
#include "velmor/events/UserEvent.h"
#include "velmor/mediator/ScreenRegistry.h"
#include "velmor/module/gameTime/GameTimer.h"
#include "velmor/module/server/Server.h"
#include "velmor/module/staticData/StaticData.h"
#include "velmor/module/user/User.h"
#include "velmor/ui/upgrade/UpgradeArgs.h"

namespace velmor {
namespace {

// Given to the user proxy as a callback, so the model can announce a promotion without knowing the
// mediator that shows it.
void showPromotion(const model::Promotion& promotion) {
    createMediator(MediatorEvent::UpgradeMediator, {promotion});
}

void prepareUser(const ConfigTables& /*tables*/) {
    Notifier::proxy<model::User>().reset(showPromotion);
}

void prepareClock(const ConfigTables& /*tables*/) {
    // The award and activity lists come from the StaticData proxy, not from the tables passed in,
    // so that proxy must be filled before this step.
    const auto& data = Notifier::proxy<model::StaticData>();
    Notifier::proxy<model::GameTimer>().reset(data.getTimingAwardList(), data.getEveryDayAcList());
}

}  // namespace

/// The account with its day counters, the server list and the game clock.
void addUserFeature(Facade& facade) {
    facade.registerProxy<model::User>();
    facade.registerProxy<model::Server>();
    facade.registerProxy<model::GameTimer>();

    facade.registerCommand<InitServerListCommand>(SERVER_LIST);
    facade.registerCommand<UpdateDayDataCommand>(UPDATE_DAY_DATA);

    hub<ConfigHandOut>().add(ConfigStep::user, prepareUser);
    hub<ConfigHandOut>().add(ConfigStep::gameTimer, prepareClock);
    // These steps name only the proxy type, with no function of their own.
    hub<PlayerHandOver>().add<model::User>(PlayerStep::user);
    hub<PlayerHandOver>().add<model::GameTimer>(PlayerStep::gameTimer);
}

}  // namespace velmor
