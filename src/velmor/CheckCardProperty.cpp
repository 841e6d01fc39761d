/*
 * Checks whether the player may carry out an action, and answers true when it is blocked. A
 * blocked action usually shows one alert, which says what is missing or leads to where it can be
 * had. Small checks of a single resource, such as `gold` and `items`, are chained into the checks
 * for whole actions. The chains stop at the first obstacle, so the order of the tests decides
 * which alert the player sees. The checks read the player's state but spend nothing.
 */
#include "velmor/CheckCardProperty.h"

#include <algorithm>

#include "core/text/Langage.h"
#include "velmor/Config.h"
#include "velmor/events/AlertEvent.h"
#include "velmor/module/card/CardObj.h"
#include "velmor/module/item/ItemID.h"
#include "velmor/module/item/ItemObj.h"
#include "velmor/module/role/RoleObj.h"
#include "velmor/module/staticData/RequireCoef.h"
#include "velmor/module/user/DayObj.h"

namespace velmor::CheckCardProperty {
namespace {

using namespace model;

constexpr int kTextNoGoldToCombine = 2015;
constexpr int kTextPieceAtMaxLevel = 2017;
constexpr int kTextNoStamina = 2031;
constexpr int kTextWageTaken = 2050;
constexpr int kTextStaminaGiftsUsedUp = 2074;
constexpr int kTextChooseCards = 3017;
constexpr int kTextTooManyFodderCards = 3221;
constexpr int kTextChooseFodderCards = 3223;
constexpr int kTextTooManyFodderPieces = 3263;
constexpr int kTextChooseFodderPieces = 3264;
constexpr int kTextDiamondsNeeded = 3353;
constexpr int kTextLevelNeeded = 3354;
constexpr int kTextCardAtMaxLevel = 3389;
constexpr int kTextEvolveFirst = 3390;
constexpr int kTextEvolutionItemNeeded = 3391;
constexpr int kTextEvolutionFodderEquipped = 3393;
constexpr int kTextTowerResetsUsedUp = 3394;
constexpr int kTextNotEnoughOf = 3403;
constexpr int kTextCardEquipped = 3406;
constexpr int kTextGradeTooLowToEquip = 3409;
constexpr int kTextFodderCannotEquip = 3413;
constexpr int kTextCannotGrow = 3414;
constexpr int kTextOnPathT = 3415;
constexpr int kTextOnPathS = 3416;
constexpr int kTextCardLevelNeeded = 3418;
constexpr int kTextPieceLocked = 3438;
constexpr int kTextFriendListFull = 3458;
constexpr int kTextNothingToTidy = 3462;
constexpr int kTextRankNeeded = 3464;
constexpr int kTextDevourFodderEquipped = 3506;
constexpr int kTextChooseCount = 3512;
constexpr int kTextEnterCode = 3616;
constexpr int kTextGold = 7480;
constexpr int kTextHonour = 7504;

// The most cards or pieces that one devouring takes; shared by `devourCard` and `devourEquipment`.
constexpr std::size_t kMostFodder = 6;
// For cases that must not go ahead but have no message for the player. To a caller it is the same
// true as after an alert.
constexpr bool kBlockedSilently = true;

/// Shows the alert of that kind and answers that the action is blocked.
bool sendEvent(AlertKind kind, std::string text, int itemId = 0) {
    showAlert({kind, std::move(text), itemId});
    return true;
}

// Blocks with a plain tip that carries no item, filling the arguments into the text.
template <class... Args>
bool toast(int textId, const Args&... args) {
    return sendEvent(AlertEvent::OPERATING_TIPS, tr(textId, args...));
}

/// Blocks when the stack is short, with an alert of that kind that leads to the item. Where none is needed, as on a
/// soul path that asks for no item, there is nothing to be short of.
bool items(const Ref<ItemObj>& stack, int needed, AlertKind kind) {
    if (needed <= 0) return false;
    // Without a stack there is no configuration to take the item's name from, so no alert can be
    // worded.
    if (!stack) return kBlockedSilently;
    const ConfigItemObj& item = *stack->ConfigObj;
    // Holding exactly the needed number is enough: 5 of 5 passes, while 4 of 5 shows the alert.
    return stack->Num < needed && sendEvent(kind, tr(kTextNotEnoughOf, tr(item.Name)), item.BaseId);
}

// Accepts an empty reference, so it can serve as a predicate over lists that may hold one.
bool wearsEquipment(const Ref<CardObj>& card) {
    return card && card->isHasEquip();
}

bool soulT(const CardObj& card, const RoleObj& player) {
    // The two paths exclude each other: a card on path S is turned away before its costs are
    // looked at.
    if (card.Style == kPathS) return toast(kTextOnPathS);
    // Items are tested before gold, so a player short of both hears only of the items.
    return items(card.SoulNeedItemObj, card.SoulNeedItemCount, AlertEvent::GO_PVE) ||
           gold(player.Gold->Num, card.SoulNeedGold);
}

bool soulS(const CardObj& card, const RoleObj& player, int neededRankText) {
    if (card.Style == kPathT) return toast(kTextOnPathT);
    // Honour must suffice before rank is tested; `neededRankText` serves only to name the rank in
    // the alert.
    return honour(player.Honour->Num, card.SoulNeedHonour) ||
           rank(player.Rank, card.SoulNeedRankHonour, neededRankText);
}

bool evolutionItems(const CardObj& card) {
    // Stops at the first stack that is missing or short, so a player who lacks several items is
    // told of them one at a time.
    for (const auto& [stack, needed] : card.EvoNeedItemList) {
        if (!stack) return kBlockedSilently;
        if (stack->Num < needed) {
            return sendEvent(AlertEvent::GO_PVE, tr(kTextEvolutionItemNeeded, tr(stack->ConfigObj->Name)));
        }
    }
    return false;
}

}  // namespace

bool money(double held, double price) {
    // The alert depends on `&&`: `sendEvent` runs only when the purse is short, and its true
    // becomes the answer. With a price of 100, holding 99 alerts and holding 100 passes. The other
    // resource checks below work the same way.
    return held < price && sendEvent(AlertEvent::GO_TOPUP, tr(kTextDiamondsNeeded, price));
}

bool level(int level, int needed) {
    return level < needed && sendEvent(AlertEvent::GO_PVE, tr(kTextLevelNeeded, needed), ItemID::Exp);
}

bool gold(double held, double price) {
    return held < price && sendEvent(AlertEvent::GO_MALL, tr(kTextNotEnoughOf, tr(kTextGold)));
}

bool stamina(double held, double cost) {
    return held < cost && sendEvent(AlertEvent::GO_MALL, tr(kTextNoStamina));
}

bool honour(double held, double needed) {
    return held < needed && sendEvent(AlertEvent::GO_PVP_MALL, tr(kTextNotEnoughOf, tr(kTextHonour)), ItemID::Honour);
}

bool rank(int rank, int needed, int neededNameText) {
    // A larger number is a higher rank. `neededNameText` is a text id, translated first and then
    // set into the message.
    return rank < needed && sendEvent(AlertEvent::GO_PVP_MALL, tr(kTextRankNeeded, tr(neededNameText)), ItemID::Honour);
}

bool equip(const Ref<CardObj>& card) {
    if (!card) return kBlockedSilently;
    // From here on the card cannot be equipped, so each way out blocks; the tests below only
    // choose the message.
    if (card->IsEquip) return false;
    if (card->Type == kFodderCard) return toast(kTextFodderCannotEquip);
    // Grades up to purple get the tip about grade; a higher one that still cannot be equipped is
    // blocked without a word.
    return card->ConfigObj->QualityColor <= kPurple ? toast(kTextGradeTooLowToEquip) : kBlockedSilently;
}

bool intensify(const Ref<CardObj>& card) {
    if (!card) return kBlockedSilently;
    return !card->IsIntensify && toast(kTextCannotGrow);
}

bool devourCard(const RoleObj& player, const Ref<CardObj>& card, const Cards& fodder) {
    if (!card) return kBlockedSilently;
    // The configured level is the card's cap. At the cap, a card with a next form is told to
    // evolve, and one without is told that it is finished.
    if (card->Level >= card->ConfigObj->Level) {
        return toast(card->ConfigObj->EvolveCardId != 0 ? kTextEvolveFirst : kTextCardAtMaxLevel);
    }
    if (fodder.empty()) return toast(kTextChooseFodderCards);
    if (fodder.size() > kMostFodder) return toast(kTextTooManyFodderCards);
    // Has to precede the price loop, which dereferences each entry. `wearsEquipment` would let an
    // empty reference through.
    if (std::ranges::count(fodder, nullptr) > 0) return kBlockedSilently;
    if (std::ranges::any_of(fodder, wearsEquipment)) return toast(kTextDevourFodderEquipped);

    double price = 0;
    // The price is the sum over the fodder: cards of 100, 200 and 300 cost 600, so 599 gold is too
    // little.
    for (const auto& eaten : fodder) price += eaten->DevourGold;
    return gold(player.Gold->Num, price);
}

bool evolution(const RoleObj& player, const Ref<CardObj>& card, const Cards& fodder) {
    if (!card) return kBlockedSilently;
    // The opposite of `devourCard`: evolving needs the card at its cap. With a cap of 30, level 29
    // is blocked and the tip names 30.
    if (card->Level < card->ConfigObj->Level) return toast(kTextCardLevelNeeded, card->ConfigObj->Level);
    if (gold(player.Gold->Num, card->ConfigObj->EvolveNeedGold)) return true;
    // Gold is needed either way. After it, an evolution without luck depends on the item list, and
    // one with luck only on the fodder wearing no equipment.
    if (!card->IsNeedLuckEvo) return evolutionItems(*card);
    return std::ranges::any_of(fodder, wearsEquipment) &&
           sendEvent(AlertEvent::WARNING_TIPS, tr(kTextEvolutionFodderEquipped));
}

bool soul(std::string_view path, const Ref<CardObj>& card, const RoleObj& player, int neededRankText) {
    if (card && path == "T") return soulT(*card, player);
    if (card && path == "S") return soulS(*card, player, neededRankText);
    // Reached without a card or with a path other than "T" and "S".
    return kBlockedSilently;
}

bool getCardBuff(const RoleObj& player, const Ref<ItemObj>& runes) {
    // One rune is asked for first, then the gold price from the coefficient table.
    return items(runes, 1, AlertEvent::GO_PVE_MALL) ||
           gold(player.Gold->Num, requireCoef("CardStudyBuffSkillGold").Param1);
}

bool getCaptainBuff(const RoleObj& player) {
    // Diamonds matter only once the day's count has run down to zero; until then `money` is not
    // even called.
    return player.dayObj->captainSkillCount <= 0 && money(player.Money->Num, requireCoef("CardStudySkillMoney").Param1);
}

bool sell(const Cards& cards) {
    if (cards.empty()) return toast(kTextChooseCards);
    // Finds the first card that wears equipment, so that the tip can name it.
    const auto equipped = std::ranges::find_if(cards, wearsEquipment);
    return equipped != cards.end() && toast(kTextCardEquipped, tr((*equipped)->ConfigObj->Name));
}

bool devourEquipment(const Ref<EquipObj>& piece, const Pieces& fodder) {
    if (!piece) return kBlockedSilently;
    if (piece->Level >= piece->ConfigObj->MaxLevel) return toast(kTextPieceAtMaxLevel);
    if (fodder.empty()) return toast(kTextChooseFodderPieces);
    // Six pieces pass and seven are blocked.
    return fodder.size() > kMostFodder && toast(kTextTooManyFodderPieces);
}

bool sellEquipment(const Pieces& pieces) {
    // Empty references are skipped, so one does not stop the sale of the others; a single locked
    // piece blocks the whole lot.
    return std::ranges::any_of(pieces, [](const auto& piece) { return piece && piece->IsLock != 0; }) &&
           toast(kTextPieceLocked);
}

bool cleanupEquipment(const Pieces& unworn) {
    return unworn.empty() && toast(kTextNothingToTidy);
}

bool synthesis(const RoleObj& player, const ConfigItemObj& item, int count) {
    // Tested before the price, since a count of zero or less would make the product zero or
    // negative and never exceed the gold held.
    if (count <= 0) return toast(kTextChooseCount);
    // The price grows with the count: 3 at 50 gold cost 150, so 149 is too little.
    return item.SynthesisGold * count > player.Gold->Num && toast(kTextNoGoldToCombine);
}

bool luckyegg(const Ref<ItemObj>& hammers, int draws) {
    // One hammer is needed for each draw.
    return items(hammers, draws, AlertEvent::GO_MALL);
}

bool useItem(const Ref<ItemObj>& stack) {
    return items(stack, 1, AlertEvent::GO_MALL);
}

bool abattoirPk(const RoleObj& player) {
    // As long as attempts remain for the day, the diamond price is ignored.
    return player.dayObj->abattoirCount <= 0 &&
           money(player.Money->Num, Config::getGameConfig("AbattoirChallengeMoney"));
}

bool domainPk(const RoleObj& player) {
    return player.dayObj->qzlyCount <= 0 && money(player.Money->Num, Config::getGameConfig("DomainChallengeMoney"));
}

bool resetTower(const RoleObj& player, const std::vector<int>& pricesByFloor, int floor) {
    const CoefObj& limits = requireCoef("Tower_ResetNum");
    const int resetsToday = player.dayObj->resetCount;
    // `Param1` is the daily limit and `Param2` the number of free resets. With 3 and 1, the first
    // reset is free, the second and third cost diamonds, and the fourth is refused whatever the
    // player holds.
    if (resetsToday >= limits.Param1) return toast(kTextTowerResetsUsedUp, limits.Param1);
    const bool isFree = resetsToday < limits.Param2;
    // Floors count from 1, so floor 1 reads index 0. The range test keeps the index below inside
    // the list.
    const bool hasPrice = floor >= 1 && floor <= std::ssize(pricesByFloor);
    return !isFree && hasPrice && money(player.Money->Num, pricesByFloor[floor - 1]);
}

bool tree(const RoleObj& player) {
    const int pullsToday = player.dayObj->supplicationCount;
    // Pulls are free until the limit is reached; then the price rises with each one. With a limit
    // of 3 and a base of 10, the fourth pull costs 40 and the fifth 50.
    return pullsToday >= requireCoef("GoldTree_Times").Param1 &&
           money(player.Money->Num, (pullsToday + 1.0) * requireCoef("GoldTree_Money").Param1);
}

bool getWage(const RoleObj& player) {
    return player.dayObj->getSalaryCount != 0 && toast(kTextWageTaken);
}

bool getStamina(const RoleObj& player) {
    // The limit counts gifts already taken: with a limit of 5, the fifth passes and the sixth is
    // blocked.
    return player.dayObj->fiendGiveStaminaCount >= Config::getGameConfig("GetStaminaNum") &&
           toast(kTextStaminaGiftsUsedUp);
}

bool agreeRequest(const RoleObj& player, int friendCount) {
    // A full list blocks too, because accepting would add one more: 50 friends in 50 places is
    // already too many.
    return friendCount >= player.FriendSize && sendEvent(AlertEvent::GO_MALL, tr(kTextFriendListFull));
}

bool worldBossInspire(const RoleObj& player, std::string_view currency) {
    // Only the purse that the currency names is tested, each against its own price.
    if (currency == "Money") return money(player.Money->Num, requireCoef("WorldBoss_MoneyInspire").Param1);
    return currency == "Gold" && gold(player.Gold->Num, requireCoef("WorldBoss_GoldInspire").Param1);
}

bool invitationCode(std::string_view code) {
    // Only an empty entry is caught here; what a code contains is not examined.
    return code.empty() && toast(kTextEnterCode);
}

}  // namespace velmor::CheckCardProperty
