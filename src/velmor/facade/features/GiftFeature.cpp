#include "core/Hub.h"
#include "platform/mvc/Facade.h"
#include "velmor/command/config/InitConfigCommand.h"
#include "velmor/module/card/Card.h"
#include "velmor/module/gift/Gift.h"
#include "velmor/module/item/Item.h"
#include "velmor/module/staticData/StaticData.h"

namespace velmor {
namespace {

void readGifts(const ConfigTables& tables) {
    const model::Definitions definitions{.cards = &Notifier::proxy<model::Card>().getCardDict(),
                                         .items = &Notifier::proxy<model::Item>().getItemDict(),
                                         .equips = &Notifier::proxy<model::StaticData>().getEquipDict()};
    Notifier::proxy<model::Gift>().reset(tables["gift"], definitions);
}

}  // namespace

void addGiftFeature(Facade& facade) {
    facade.registerProxy<model::Gift>();
    hub<ConfigHandOut>().add(ConfigStep::gift, readGifts);
}

}  // namespace velmor
