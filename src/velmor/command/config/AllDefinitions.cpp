/*
 * Bundles pointers to dictionaries that the models own, so nothing is copied and the models must
 * outlive the result.
 */
#include "velmor/command/config/AllDefinitions.h"

#include "velmor/module/card/Card.h"
#include "velmor/module/item/Item.h"
#include "velmor/module/staticData/StaticData.h"

namespace velmor {

model::Definitions allDefinitions() {
    return {.cards = &Notifier::proxy<model::Card>().getCardDict(),
            .items = &Notifier::proxy<model::Item>().getItemDict(),
            .equips = &Notifier::proxy<model::StaticData>().getEquipDict()};
}

}  // namespace velmor
