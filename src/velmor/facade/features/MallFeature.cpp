/*
 * Stocks the mall and reacts to purchases. At the mall configuration step, stockMall joins the
 * shop table with dictionaries owned by other proxies. Buying goes through BuyItemCommand, and the
 * replies then either show a notice or open the gained card. The player is handed to Mall
 * separately, at its own step.
 */
#include "core/Hub.h"
#include "core/text/Langage.h"
#include "platform/mvc/Facade.h"
#include "velmor/command/config/InitConfigCommand.h"
#include "velmor/command/mall/BuyItemCommand.h"
#include "velmor/command/net/ReplyTable.h"
#include "velmor/command/role/InitRoleInfoCommand.h"
#include "velmor/events/AlertEvent.h"
#include "velmor/events/EnterType.h"
#include "velmor/module/card/Card.h"
#include "velmor/module/gift/Gift.h"
#include "velmor/module/item/Item.h"
#include "velmor/module/mall/Mall.h"
#include "velmor/module/staticData/StaticData.h"

namespace velmor {
namespace {

constexpr int kTextPurchaseDone = 3057;

void stockMall(const ConfigTables& tables) {
    const auto& data = Notifier::proxy<model::StaticData>();
    // Most sources are passed by address and still belong to their proxies, so Item, Card, Gift
    // and StaticData must be ready before this step and must outlive any use of these pointers.
    // Only the shop rows come from the tables.
    Notifier::proxy<model::Mall>().reset({.items = &Notifier::proxy<model::Item>().getItemDict(),
                                          .cards = &Notifier::proxy<model::Card>().getCardDict(),
                                          .shop = tables["shop"],
                                          .gifts = &Notifier::proxy<model::Gift>().getGiftDict(),
                                          .coefs = &data.getCoefDict(),
                                          .ranks = &data.getRankHonourDict()});
}

void onGoodsBought(const Value& /*reply*/) {
    showAlert({AlertEvent::WARNING_TIPS, tr(kTextPurchaseDone)});
}

void onCardBought(const Value& reply) {
    // A bought card is shown on its own screen and not confirmed by a notice. The reply supplies
    // only the configuration id of the card.
    enter(EnterType::SHOWCARD, {.type = route::ShowCard::Type::gained, .cardConfigId = reply["card_cid"].asInt()});
}

}  // namespace

/// What the mall and the altar sell, and buying it.
void addMallFeature(Facade& facade) {
    facade.registerProxy<model::Mall>();
    facade.registerCommand<BuyItemCommand>(BUY_ITEM);

    hub<ConfigHandOut>().add(ConfigStep::mall, stockMall);
    // Names the proxy type without a handler function, unlike the SDK step in the login feature.
    hub<PlayerHandOver>().add<model::Mall>(PlayerStep::mall);

    hub<ReplyTable>().add(Protocol_AMF::buyCoef, onGoodsBought);
    hub<ReplyTable>().add(Protocol_AMF::buyGift, onGoodsBought);
    hub<ReplyTable>().add(Protocol_AMF::buyCard, onCardBought);
}

}  // namespace velmor
