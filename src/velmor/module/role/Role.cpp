/*
 * Builds role records from keyed server data and applies later replies to them. Both paths end in
 * `apply`, which handles the keys that need a lookup or a configured base and leaves the rest to
 * the factory. The update path first takes out the keys that it treats differently. `reset` must
 * have supplied the lookups before either path runs.
 */
#include "velmor/module/role/Role.h"

#include <chrono>

#include "core/utils/DateUtil.h"
#include "velmor/Config.h"

namespace velmor::model {
namespace {

/// Counted in calendar dates, since not every local day has 24 hours.
std::chrono::sys_days localDateOf(int unixSeconds) {
    const WallClock date = DateUtil::getLocalDate(unixSeconds * 1000.0);
    return std::chrono::year(date.year) / date.month / date.day;
}

}  // namespace

Ref<RoleObj> Role::createRoleObj(int rid, const Value& data) const {
    const auto role = lookups_.factory.create<RoleObj>(rid);
    for (const auto& [key, value] : data.asMap()) apply(*role, key, value);
    // Waits for the loop to end, since the two times may come in either order. Registering at
    // 23:00 and logging in at 01:00 the next day gives 1 + 1 = 2.
    role->LoginDay = static_cast<int>((localDateOf(role->LoginTime) - localDateOf(role->RegTime)).count()) + 1;
    return role;
}

void Role::updateRoleObj(RoleObj& role, const Value& section) const {
    for (const auto& [key, value] : section.asMap()) {
        if (key == "Money" || key == "Stamina") {
            role.setField(key, value.asInt());
        } else if (key == "Leadership") {
            // Goes straight to the count, because `setBuyLeadership` would add the level's limit
            // to a total that already includes it.
            role.Leadership->Num = value.asNumber();
        } else if (key != "Captain") {  // the team names the player's captain
            apply(role, key, value);
        }
    }
}

void Role::apply(RoleObj& role, std::string_view key, const Value& value) const {
    if (key == "RegCaptain") {
        role.RegCaptain = lookups_.getCardConfigObj(value.asInt());
    } else if (key == "EquipmentNum") {
        // A double, so that the addition below cannot overflow an int.
        const double boughtCells = value.asInt();
        role.EquipmentNum = toInt(Config::getGameConfig("Equipment_BagSize") + boughtCells);
    } else if (key == "PayNum") {
        role.PayNum = value.asInt();
        role.vipObj = lookups_.getVipObj(role.PayNum);
    } else {
        lookups_.factory.apply(role, key, value);
    }
}

}  // namespace velmor::model
