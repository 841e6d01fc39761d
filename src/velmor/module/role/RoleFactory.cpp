/*
 * Equips a new role record with its currencies and routes single data entries into it: bought
 * leadership through its setter, the captain through the card lookup, the rest by field name.
 */
#include "velmor/module/role/RoleFactory.h"

#include "velmor/module/item/ItemID.h"

namespace velmor::model {

void RoleFactory::apply(RoleObj& role, std::string_view key, const Value& value) const {
    if (key == "Leadership") {
        role.setBuyLeadership(value.asInt());
    } else if (key == "Captain") {
        role.Captain = createCardObj("0", value.asInt());
    } else {
        role.setField(key, value);
    }
}

// Has to run before data is applied, because `RoleObj` writes counts into these items and does not
// check that they exist.
void RoleFactory::addCurrencies(RoleObj& role) const {
    role.Honour = createItemObj(ItemID::Honour, 0);
    role.Gold = createItemObj(ItemID::Gold, 0);
    role.Money = createItemObj(ItemID::Money, 0);
    role.Stamina = createItemObj(ItemID::Stamina, 0);
    role.Leadership = createItemObj(ItemID::Leadership, 0);
}

}  // namespace velmor::model
