/*
 * Fills the pre-check table with predicates, keyed by server method, that answer true when a call
 * is to be stopped. A predicate takes the request's arguments, turns the ids in them into cards,
 * equipment or item stacks through the proxies, and passes these to a rule in CheckCardProperty.
 * Both forms of addCheck end in the same wrapper, which also stops the call when there is no
 * player role.
 */
#include "core/Hub.h"
#include "platform/mvc/Facade.h"
#include "velmor/CheckCardProperty.h"
#include "velmor/command/enter/Gates.h"
#include "velmor/command/net/PreCheckTable.h"
#include "velmor/module/backpack/Backpack.h"
#include "velmor/module/cardList/CardList.h"
#include "velmor/module/equipList/EquipList.h"
#include "velmor/module/friend/Friend.h"
#include "velmor/module/item/Item.h"
#include "velmor/module/item/ItemID.h"
#include "velmor/module/net/Protocol_AMF.h"
#include "velmor/module/role/RoleObj.h"
#include "velmor/module/staticData/StaticData.h"
#include "velmor/module/tower/Tower.h"

namespace velmor {
namespace {

namespace check = CheckCardProperty;
using Player = const model::RoleObj&;
using Args = const Value&;

/// Adds the check of a method that only a logged-in role may call: without one, the call is stopped.
void addCheck(std::string_view method, std::function<bool(Player, Args)> stops) {
    hub<PreCheckTable>().add(method, [stops = std::move(stops)](Args args) {
        // The role is looked up each time the check runs, so a check added before login works with
        // the role that is present later.
        const auto player = playerRole();
        // The order of the operands matters: without a role the expression ends at true, and
        // player is not dereferenced.
        return !player || stops(*player, args);
    });
}

// Lets a rule that needs only the player, such as check::tree, be passed by name. The wrapping
// lambda takes two parameters and has a capture, so it cannot convert to this function pointer;
// the inner call therefore picks the overload above and does not recurse.
void addCheck(std::string_view method, bool (*stops)(Player)) {
    addCheck(method, [stops](Player player, Args) { return stops(player); });
}

// The result can be empty when the id is not found. The transformation and casting checks test for
// that themselves, while devourCard and evolution hand the result on to their rule.
Ref<model::CardObj> card(const Value& id) {
    return Notifier::proxy<model::CardList>().findCardObj(id);
}

model::CardObjList cards(const Value& ids) {
    return Notifier::proxy<model::CardList>().getCardListByIDs(ids);
}

const model::EquipList& equipment() {
    return Notifier::proxy<model::EquipList>();
}

Ref<model::ItemObj> stack(int itemId) {
    return Notifier::proxy<model::Backpack>().getItemObj(itemId);
}

void addCardChecks() {
    addCheck(Protocol_AMF::devourCard,
             [](Player player, Args args) { return check::devourCard(player, card(args[0]), cards(args[1])); });
    addCheck(Protocol_AMF::evolution,
             [](Player player, Args args) { return check::evolution(player, card(args[0]), cards(args[1])); });
    addCheck(Protocol_AMF::transformation, [](Player player, Args args) {
        const auto converted = card(args[0]);
        // An unknown card stops the call. The test has to come first, because the price is read
        // from the card.
        return !converted || check::money(player.Money->Num, converted->ConversionMoney);
    });
    addCheck(Protocol_AMF::casting, [](Player player, Args args) {
        const auto cast = card(args[0]);
        if (!cast) return true;
        // The name of a rank depends on the player's camp as well as on the rank, so it is
        // resolved here and handed to the rule ready-made.
        const int rankName = Notifier::proxy<model::StaticData>().getRankName(cast->SoulNeedRankHonour, player.Camp);
        return check::soul(args[1].asText(), cast, player, rankName);
    });
    // The request's arguments play no part here; the rule gets the player and the stack of runes.
    addCheck(Protocol_AMF::getCardBuff,
             [](Player player, Args) { return check::getCardBuff(player, stack(model::ItemID::Rune)); });
    addCheck(Protocol_AMF::getCaptainBuff, check::getCaptainBuff);
    // Both methods carry the list of card ids as their first argument, so one rule serves them.
    for (const auto method : {Protocol_AMF::decomposition, Protocol_AMF::sellCard}) {
        addCheck(method, [](Player, Args args) { return check::sell(cards(args[0])); });
    }
}

void addEquipmentChecks() {
    // The first argument is a single id, read as text, and the second is a list of ids.
    addCheck(Protocol_AMF::devourEquipment, [](Player, Args args) {
        return check::devourEquipment(equipment().getEquipObj(args[0].asText()),
                                      equipment().getEquipObjByList(args[1]));
    });
    addCheck(Protocol_AMF::sellEquipment,
             [](Player, Args args) { return check::sellEquipment(equipment().getEquipObjByList(args[0])); });
    // The request names no equipment, so the rule is given the whole equipment backpack.
    addCheck(Protocol_AMF::cleanupEquipment,
             [](Player, Args) { return check::cleanupEquipment(equipment().getEquipBackpackList()); });
}

void addItemChecks() {
    addCheck(Protocol_AMF::synthesis, [](Player player, Args args) {
        const auto item = Notifier::proxy<model::Item>().getItemConfigObj(args[0].asInt());
        return check::synthesis(player, *item, args[1].asInt());
    });
    // The stack is fixed to the lucky hammer and the request supplies only a number, whereas
    // useItem below takes the item id itself from the request.
    addCheck(Protocol_AMF::luckyegg,
             [](Player, Args args) { return check::luckyegg(stack(model::ItemID::LuckHammer), args[0].asInt()); });
    addCheck(Protocol_AMF::useItem, [](Player, Args args) { return check::useItem(stack(args[0].asInt())); });
}

void addRoleChecks() {
    addCheck(Protocol_AMF::upRank, [](Player player, Args) {
        // Honour already counted in PveHonour lowers the amount needed: with UpgradeHonour 500 and
        // PveHonour 120 the rule is asked about 380.
        return check::honour(player.Honour->Num, player.UpgradeHonour - player.PveHonour);
    });
    addCheck(Protocol_AMF::tree, check::tree);
    addCheck(Protocol_AMF::getWage, check::getWage);
    addCheck(Protocol_AMF::invitationCode, [](Player, Args args) { return check::invitationCode(args[0].asText()); });
    addCheck(Protocol_AMF::getStamina, check::getStamina);
    addCheck(Protocol_AMF::agreeRequest, [](Player player, Args) {
        // Friends are counted when the check runs, so the rule sees the current length of the
        // list.
        return check::agreeRequest(player, static_cast<int>(Notifier::proxy<model::Friend>().getFriendList().size()));
    });
}

void addFightChecks() {
    addCheck(Protocol_AMF::abattoirPk, check::abattoirPk);
    addCheck(Protocol_AMF::domainPk, check::domainPk);
    addCheck(Protocol_AMF::resetTower, [](Player player, Args args) {
        return check::resetTower(player, model::Tower::getTowerResetMoney(), args[0].asInt());
    });
    // The request is [boss, currency].
    addCheck(Protocol_AMF::worldBossInspire,
             [](Player player, Args args) { return check::worldBossInspire(player, args[1].asText()); });
}

}  // namespace

// The checks go into the hub's table, so the facade is not used.
void addPreCheckFeature(Facade& /*facade*/) {
    addCardChecks();
    addEquipmentChecks();
    addItemChecks();
    addRoleChecks();
    addFightChecks();
}

}  // namespace velmor
