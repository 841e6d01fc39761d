/*
 * Runs the checks that belong to the type of a purchase and, when none of them stops it, sends one
 * web request with the id of the goods, card or pack. The checks are chained with `||`, so the
 * first that stops ends the chain and the player sees a single alert. Nothing is deducted here:
 * the checks only read the player, the backpack and the card list. Without a player record, or
 * without the entry that the type needs, the purchase ends silently.
 */
#include "velmor/command/mall/BuyItemCommand.h"

#include "core/text/Langage.h"
#include "velmor/CheckCardProperty.h"
#include "velmor/command/enter/Gates.h"
#include "velmor/events/AlertEvent.h"
#include "velmor/events/NetEvent.h"
#include "velmor/module/backpack/Backpack.h"
#include "velmor/module/card/ConfigCardObj.h"
#include "velmor/module/cardList/CardList.h"
#include "velmor/module/gift/GiftObj.h"
#include "velmor/module/mall/MallObj.h"
#include "velmor/module/role/RoleObj.h"
#include "velmor/module/staticData/StaticData.h"

namespace velmor {
namespace {

namespace check = CheckCardProperty;

constexpr int kTextLevelNeeded = 3354;
constexpr int kTextItemLacking = 3356;
constexpr int kTextSoldOut = 3357;

// Like the pre-checks, each of these is true when it has stopped the purchase with an alert.

bool stopIf(bool isStopped, const AlertRequest& alert) {
    // Callers build the alert before this test, so its texts are looked up even when the purchase
    // goes on.
    if (isStopped) showAlert(alert);
    return isStopped;
}

// The level is checked before the money, so a player who lacks both is told of the level.
bool stopsGoods(const model::RoleObj& player, const model::MallObj& goods) {
    return check::level(player.Level, goods.LevelLimit) || check::money(player.Money->Num, goods.BadgeNum);
}

bool stopsPack(const model::RoleObj& player, const model::GiftObj& pack) {
    // Only a limited pack can sell out; for the other types the remaining count is ignored, even
    // at 0.
    const bool isSoldOut = pack.Type == model::GiftObj::kTypeLimitedPack && pack.buyLastCount <= 0;
    return check::level(player.Level, pack.SaleLv) ||
           stopIf(isSoldOut, {AlertEvent::OPERATING_TIPS, tr(kTextSoldOut)}) ||
           check::money(player.Money->Num, pack.Buy);
}

bool lacksItems(const model::MallObj& entry) {
    const model::ConfigItemObj& currency = *entry.CurrencyObj;
    // The stack is looked up by the currency's id, not by that of the card. With a price of 50, a
    // stack of 49 stops the purchase and one of 50 lets it pass; the alert carries the currency's
    // id along.
    const Ref<model::ItemObj> stack = Notifier::proxy<model::Backpack>().getItemObj(currency.BaseId);
    // A currency that the backpack keeps no count of is one that the player holds none of.
    return stopIf(!stack || stack->Num < entry.BadgeNum,
                  {AlertEvent::GO_PVE_MALL, tr(kTextItemLacking, tr(currency.Name)), currency.BaseId});
}

// For these cards `BadgeNum` is the honour needed and `BadgeId` the rank needed, where
// `lacksItems` reads `BadgeNum` as a number of items.
bool lacksStanding(const model::RoleObj& player, const model::MallObj& entry) {
    const int rankName = Notifier::proxy<model::StaticData>().getRankName(entry.BadgeId, player.Camp);
    return check::honour(player.Honour->Num, entry.BadgeNum) || check::rank(player.Rank, entry.BadgeId, rankName);
}

bool cannotPayForCard(const model::RoleObj& player, const model::MallObj& entry) {
    const model::SoulPath path = entry.BuyObj->getStyle();
    // A card of this path skips the payment checks, but `stopsCard` still tests it for a full card
    // list and for the level.
    if (path == model::kOtherPath) return false;
    return path == model::kPathS ? lacksStanding(player, entry) : lacksItems(entry);
}

bool stopsCard(const model::RoleObj& player, const model::MallObj& entry) {
    if (!entry.BuyObj) return false;
    // Payment comes first, then the room in the card list, then the level. With a limit of 20, a
    // player of level 19 is stopped and one of level 20 passes.
    return cannotPayForCard(player, entry) ||
           stopIf(Notifier::proxy<model::CardList>().isFull(), {AlertEvent::CARDLIST_FULL}) ||
           stopIf(player.Level < entry.LevelLimit,
                  {AlertEvent::OPERATING_TIPS, tr(kTextLevelNeeded, entry.LevelLimit)});
}

// The id goes out as the only element of the argument list, which is also the list that the
// method's pre-check gets.
void order(std::string_view method, Value id) {
    Notifier::send(WEB_REQUEST, {.protocol = method, .data = {std::move(id)}, .isLoading = true});
}

}  // namespace

void BuyItemCommand::execute(const Purchase& purchase) {
    const Ref<model::RoleObj> player = playerRole();
    if (!player) return;
    const auto& [type, entry, pack] = purchase;
    switch (type) {
        case MallType::diamond:
            if (entry && !stopsGoods(*player, *entry)) order(Protocol_AMF::buyCoef, entry->BaseId);
            break;
        case MallType::card:
            if (entry && !stopsCard(*player, *entry)) order(Protocol_AMF::buyCard, entry->BaseId);
            break;
        case MallType::gift:
            if (pack && !stopsPack(*player, *pack)) order(Protocol_AMF::buyGift, pack->BaseId);
            break;
    }
}

}  // namespace velmor
