/*
 * Registers the VIP proxy, fills it from the vip table and includes it in the player hand-over.
 */
#include "core/Hub.h"
#include "platform/mvc/Facade.h"
#include "velmor/command/config/InitConfigCommand.h"
#include "velmor/command/role/InitRoleInfoCommand.h"
#include "velmor/module/gift/Gift.h"
#include "velmor/module/staticData/StaticData.h"
#include "velmor/module/vip/VIP.h"

namespace velmor {
namespace {

void readVipLevels(const ConfigTables& tables) {
    // Gifts and static data are taken from their proxies, so both must be filled before this step.
    const auto& gifts = Notifier::proxy<model::Gift>().getGiftDict();
    Notifier::proxy<model::VIP>().reset(tables["vip"], gifts, Notifier::proxy<model::StaticData>());
}

}  // namespace

void addVipFeature(Facade& facade) {
    facade.registerProxy<model::VIP>();
    hub<ConfigHandOut>().add(ConfigStep::vip, readVipLevels);
    hub<PlayerHandOver>().add<model::VIP>(PlayerStep::vip);
}

}  // namespace velmor
