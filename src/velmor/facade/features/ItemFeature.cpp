/*
 * Sets up item definitions and the backpack built upon them, and handles the replies for used
 * items and drawn eggs. The configuration passes through two steps: readItems fills Item from its
 * table, then buildBackpack resets Backpack with that Item proxy.
 */
#include "core/Hub.h"
#include "core/text/Langage.h"
#include "platform/mvc/Facade.h"
#include "velmor/command/backpack/BackpackCommands.h"
#include "velmor/command/config/InitConfigCommand.h"
#include "velmor/command/enter/Gates.h"
#include "velmor/command/net/ReplyTable.h"
#include "velmor/events/AlertEvent.h"
#include "velmor/events/ItemEvent.h"
#include "velmor/module/backpack/Backpack.h"
#include "velmor/module/gift/Gift.h"
#include "velmor/module/item/Item.h"
#include "velmor/module/role/RoleObj.h"

namespace velmor {
namespace {

constexpr int kTextItemUsed = 3607;

void readItems(const ConfigTables& tables) {
    Notifier::proxy<model::Item>().reset(tables["item"]);
}

void buildBackpack(const ConfigTables& /*tables*/) {
    // Depends on readItems having run, so the item step must come before the backpack step.
    Notifier::proxy<model::Backpack>().reset(Notifier::proxy<model::Item>());
}

void onItemUsed(const Value& reply) {
    // The new buff state replaces the old one on the role. If there is no role yet it is dropped,
    // but the notice is still shown.
    if (const auto player = playerRole()) player->buff = reply["buff"];
    showAlert({AlertEvent::WARNING_TIPS, tr(kTextItemUsed)});
}

model::Rows<model::GiftObj> giftsDrawn(const Value& reply) {
    model::Rows<model::GiftObj> gifts;
    // Repeated ids are kept, so drawing one gift twice yields two entries. Ids without a gift are
    // skipped: 5, 5, 9 gives two entries if 9 is unknown.
    for (const Value& id : reply["ids"].items()) {
        if (auto gift = Notifier::proxy<model::Gift>().getGiftObj(id.asInt())) gifts.push_back(std::move(gift));
    }
    return gifts;
}

}  // namespace

void addItemFeature(Facade& facade) {
    facade.registerProxy<model::Item>();
    facade.registerProxy<model::Backpack>();

    facade.registerCommand<InitBackpackCommand>(INIT_ITEM_LIST);
    facade.registerCommand<UpdateBackpackCommand>(UPDATE_BACKPACK);

    hub<ConfigHandOut>().add(ConfigStep::item, readItems);
    hub<ConfigHandOut>().add(ConfigStep::backpack, buildBackpack);

    hub<ReplyTable>().add(Protocol_AMF::useItem, onItemUsed);
    hub<ReplyTable>().reshape(EGGS_DRAWN, giftsDrawn);
}

}  // namespace velmor
