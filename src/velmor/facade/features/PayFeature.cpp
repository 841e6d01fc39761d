/*
 * Prepares the pay proxy in two stages: the configuration hand-out gives it the top-up offers, and
 * the player hand-over gives it the role and starts its payers.
 */
#include "core/Hub.h"
#include "platform/mvc/Facade.h"
#include "velmor/command/config/InitConfigCommand.h"
#include "velmor/command/pay/BuyTopupItemCommand.h"
#include "velmor/command/role/InitRoleInfoCommand.h"
#include "velmor/module/pay/PayList.h"
#include "velmor/module/staticData/StaticData.h"

namespace velmor {
namespace {

void handOutOffers(const ConfigTables&) {
    // The offers come from the StaticData proxy, not from the tables passed in, so that proxy must
    // be filled before this step.
    Notifier::proxy<model::PayList>().setItemList(Notifier::proxy<model::StaticData>().getTopupDict());
}

void preparePayers(const Ref<model::RoleObj>& player) {
    auto& payers = Notifier::proxy<model::PayList>();
    // initPayer takes no arguments, so the role is stored in the proxy first.
    payers.setPlayerRoleObj(player);
    payers.initPayer();
}

}  // namespace

void addPayFeature(Facade& facade) {
    facade.registerProxy<model::PayList>();
    facade.registerCommand<BuyTopupItemCommand>(BUY_TOPUP_ITEM);
    hub<ConfigHandOut>().add(ConfigStep::pay, handOutOffers);
    hub<PlayerHandOver>().add(PlayerStep::pay, preparePayers);
}

}  // namespace velmor
