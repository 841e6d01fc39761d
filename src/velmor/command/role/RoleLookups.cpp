/*
 * Gathers what role records are built from: two static tables passed as pointers, and callbacks
 * that reach the item, card and VIP models.
 */
#include "velmor/command/role/RoleLookups.h"

#include "velmor/module/card/Card.h"
#include "velmor/module/item/Item.h"
#include "velmor/module/staticData/StaticData.h"
#include "velmor/module/vip/VIP.h"

namespace velmor {

model::Role::Lookups roleLookups() {
    const auto& data = Notifier::proxy<model::StaticData>();
    const auto& items = Notifier::proxy<model::Item>();
    const auto& cards = Notifier::proxy<model::Card>();
    const auto& vip = Notifier::proxy<model::VIP>();
    // The tables are pointed at and the models captured by reference, not copied, so the lookups
    // stay usable after this function returns but must not outlive those models.
    const model::RoleFactory factory{
        .levels = &data.getExpList(),
        .ranks = &data.getRankHonourDict(),
        .createItemObj = [&items](int id, double count) { return items.createItemObj(id, count); },
        .createCardObj = [&cards](const std::string& id,
                                  int definition) { return cards.createCardObj(id, definition); },
    };
    return {
        .factory = factory,
        .getCardConfigObj = [&cards](int id) { return cards.getCardConfigObj(id); },
        .getVipObj = [&vip](int payNum) { return vip.getVipObj(payNum); },
    };
}

}  // namespace velmor
