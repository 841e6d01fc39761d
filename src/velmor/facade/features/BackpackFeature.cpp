/*
 * Registers the backpack and egg screens with their routes. The backpack needs no extra files and
 * opens at once from the models, while the egg first loads its animation atlas, which its release
 * row names again so that it can be freed.
 */
#include <algorithm>

#include "platform/mvc/Facade.h"
#include "velmor/Config.h"
#include "velmor/command/enter/EnterLoader.h"
#include "velmor/command/enter/Gates.h"
#include "velmor/command/enter/RouteTable.h"
#include "velmor/library/ReleaseTable.h"
#include "velmor/mediator/ScreenRegistry.h"
#include "velmor/mediator/backpack/BackpackMediator.h"
#include "velmor/mediator/backpack/EggMediator.h"
#include "velmor/module/gift/Gift.h"
#include "velmor/module/item/ItemID.h"
#include "velmor/module/staticData/ConfigLuckyhammerObj.h"
#include "velmor/module/staticData/StaticData.h"
#include "velmor/ui/egg/EggAnimation.h"

namespace velmor {
namespace {

void enterBackpack() {
    createMediator(MediatorEvent::BackpackMediator, {Notifier::proxy<model::Backpack>().showItemList(), playerRole()},
                   routeTo(EnterType::HALL));
}

// Builds the prize list in descending order of Postition, so rows at 1, 3 and 2 give the prizes of
// 3, 2 and 1. The sort is stable: rows with the same position keep their order from the table.
// Each row then yields one gift, so the result is as long as the table.
model::Rows<model::GiftObj> eggPrizes() {
    auto rows = Notifier::proxy<model::StaticData>().getLuckyhammerList();
    std::ranges::stable_sort(rows, std::greater{}, &model::ConfigLuckyhammerObj::Postition);
    model::Rows<model::GiftObj> prizes;
    for (const auto& row : rows) prizes.push_back(Notifier::proxy<model::Gift>().getGiftObj(row->Gid));
    return prizes;
}

// Role, prizes and hammers are read in the callback, so the screen opens with their state after
// the load, not with that of the moment the route was entered.
void enterEgg() {
    EnterLoader::load({.fileArr = RouteFiles().atlas(Config::UI_PATH, ui::EggAnimation::kAtlas)}, [] {
        const auto hammers = Notifier::proxy<model::Backpack>().getItemObj(model::ItemID::LuckHammer);
        createMediator(MediatorEvent::EggMediator, {playerRole(), eggPrizes(), hammers});
    });
}

}  // namespace

/// The backpack and the lucky egg.
void addBackpackFeature(Facade&) {
    hub<ScreenRegistry>().add<BackpackMediator>(MediatorEvent::BackpackMediator);
    hub<ScreenRegistry>().add<EggMediator>(MediatorEvent::EggMediator);
    hub<RouteTable>().add(EnterType::BACKPACK, enterBackpack);
    hub<RouteTable>().add(EnterType::ACTIVITY_EGG, enterEgg);
    hub<ReleaseTable>().add(MediatorEvent::EggMediator, {.atlases = {ui::EggAnimation::kAtlas}});
}

}  // namespace velmor
