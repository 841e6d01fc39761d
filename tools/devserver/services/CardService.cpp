// Locking, selling, decomposing and growing cards, at the prices and chances that the client shows. Control line:
//
//     luck win|lose   decides the next luck evolution that is not certain

#include <algorithm>
#include <cmath>

#include "devserver/Services.h"
#include "devserver/role/Cards.h"
#include "devserver/role/Goods.h"
#include "devserver/role/Quests.h"
#include "devserver/role/Refusals.h"
#include "platform/value/Text.h"
#include "velmor/module/card/CardConfig.h"
#include "velmor/module/card/GrowthKeys.h"
#include "velmor/module/item/ItemID.h"
#include "velmor/module/net/Protocol_AMF.h"

namespace devserver {
namespace {

using velmor::model::GrowthKeys;
namespace ItemID = velmor::model::ItemID;
namespace Protocol_AMF = velmor::Protocol_AMF;

constexpr std::size_t kMostDevoured = 6;
constexpr int kConversionLevel = 50;
constexpr int kLeaderType = 0;
constexpr int kTreasureType = 4;
constexpr int kCaptainSkillType = 2;
// The tables give honour prices in units of this many points.
constexpr double kHonourUnit = 10000;
/// For green cards; the badges of the better grades follow it.
constexpr int kBronzeBadge = 10021;
constexpr int kGreen = 2;
constexpr int kBlue = 3;

// Holds the outcome set by the control line until a luck evolution uses it up.
constexpr std::string_view kLuckSlot = "nextLuck";
constexpr std::string_view kCandidatesSlot = "skillCandidates";

Value about(const Value& cardId) {
    return Value::map({{"cardId", cardId}});
}

GrowthKeys keysOf(const Value& definition) {
    return GrowthKeys::of(definition["Quality"].asInt());
}

int gradeOf(const Value& definition) {
    namespace CardConfig = velmor::model::CardConfig;
    return CardConfig::entry(CardConfig::gradeConfig, definition["Quality"].asInt());
}

double coefficient(const Call& call, std::string_view key) {
    return call.tables().coef(key)["Param1"].asNumber();
}

/// Reads "id|count|id|count"; "0" names nothing.
std::vector<std::pair<int, int>> pairsOf(const Value& field) {
    const auto parts = platform::split(field.asText(), "|");
    std::vector<std::pair<int, int>> pairs;
    // "10006|2|10011|1" gives two pairs. "0" splits into a single part, so the loop does not run,
    // and an unpaired last part is ignored.
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
        pairs.emplace_back(platform::parseInt(parts[i]), platform::parseInt(parts[i + 1]));
    }
    return pairs;
}

void takeItems(const Role& role, const Value& field) {
    for (const auto& [itemId, count] : pairsOf(field)) takeItem(role, itemId, count);
}

/// The id of a random row that passes the test.
template <class Test>
Value drawRow(Call& call, std::string_view table, Test passes) {
    Value::List ids;
    for (const Value& row : call.tables()[table].rows()) {
        if (passes(row)) ids.push_back(row["BaseId"]);
    }
    // Without this check an empty list would give the draw an upper bound of -1.
    require(!ids.empty(), kTextNotAllowed);
    return ids[static_cast<std::size_t>(call.random().between(0, static_cast<int>(ids.size()) - 1))];
}

Value setLock(Call& call, int isLock) {
    Cards(Role(call)).set(call.arg(0), CardField::IsLock, isLock);
    return about(call.arg(0));
}

Value sell(Call& call) {
    Role role(call);
    Cards cards(role);
    for (const Value& id : call.arg(0).items()) {
        // The price is read while the card is still held, because its definition is found through
        // its id.
        role.gain(Currency::gold, cards.definition(id)["SellGold"].asNumber());
        cards.remove(id);
    }
    return {};
}

Value decompose(Call& call) {
    const Role role(call);
    Cards cards(role);
    for (const Value& id : call.arg(0).items()) {
        const Value& definition = cards.definition(id);
        require(definition["Type"].asInt() < kFirstPetType && gradeOf(definition) >= kGreen, kTextNotAllowed);
        // Green, grade 2, gives the first badge, and each grade above it the next id: grade 4
        // gives 10021 + 4 - 2 = 10023.
        giveItem(role, kBronzeBadge + gradeOf(definition) - kGreen, 1);
        cards.remove(id);
    }
    return {};
}

double expAtLevel(const Call& call, const Value& level) {
    return call.tables()["exp"].find(level)["CardTotalExp"].asNumber();
}

bool isAtMaxLevel(const Cards& cards, const Value& id) {
    // The definition's Level is the highest its cards can reach, not the level of this card.
    return cards.definition(id)["Level"] == cards.level(id);
}

/// The share of what a card has earned that it hands to its devourer.
double expPassedOn(const Call& call, const Cards& cards, const Value& id) {
    // What the card already had at the level it drops with does not count as earned. With 5000 in
    // all and 1000 at its drop level, it hands on 4000 * 0.6 = 2400, or 4800 if it is at its
    // highest level.
    const double earned =
        cards.get(id, CardField::Exp).asNumber() - expAtLevel(call, cards.definition(id)["DropLevel"]);
    return std::trunc(earned * (isAtMaxLevel(cards, id) ? 1.2 : 0.6));
}

/// Experience beyond the highest level is lost.
Value devour(Call& call) {
    Role role(call);
    Cards cards(role);
    const Value& target = call.arg(0);
    const Value& fodder = call.arg(1);
    require(!isAtMaxLevel(cards, target) && fodder.size() >= 1 && fodder.size() <= kMostDevoured, kTextNotAllowed);

    double exp = cards.get(target, CardField::Exp).asNumber();
    for (const Value& id : fodder.items()) {
        const Value& definition = cards.definition(id);
        // A card cannot devour itself, and treasure cards cannot be fodder.
        require(id != target && definition["Type"] != kTreasureType, kTextNotAllowed);
        const double passedOn = expPassedOn(call, cards, id);
        exp += passedOn + definition["DevourExp"].asNumber();
        // Each piece of fodder is paid for separately: 2400 passed on with a DevourGold of 300
        // costs 1920 + 300 = 2220.
        role.pay(Currency::gold, std::trunc(passedOn * 0.8 + definition["DevourGold"].asNumber()));
        cards.remove(id);
    }
    // The sum is written once, after the last piece of fodder. Quests then advance by one deed per
    // call, however many cards were devoured.
    cards.set(target, CardField::Exp, std::min(exp, expAtLevel(call, cards.definition(target)["Level"])));
    advanceQuests(role, Deed::cardUpgrade);
    return about(target);
}

/// Takes the copies and the rocks, whatever comes of it.
bool tryLuck(Call& call, const Value& definition) {
    const Role role(call);
    Cards cards(role);
    // Only the first pair of the list is used. Its count is no minimum but the number of copies
    // that makes success certain, so a call may bring fewer.
    const auto [requiredId, needed] = pairsOf(definition["EvolveNeedCardList"]).at(0);
    const Value::List copies = call.arg(1).items();
    for (const Value& id : copies) {
        require(id != call.arg(0) && cards.get(id, CardField::Cid) == requiredId, kTextNotAllowed);
        cards.remove(id);
    }
    const int rocks = call.arg(2).asInt();
    // Blue cards use the first rock and each better grade the next id, so the rocks' ids must stay
    // consecutive and in order of grade.
    takeItem(role, ItemID::lucky_rock_1 + gradeOf(definition) - kBlue, rocks);

    const GrowthKeys keys = keysOf(definition);
    // What one rock is worth, measured in copies of the card.
    const double rockWorth =
        coefficient(call, keys.luckyCoef) / coefficient(call, keys.evolutionExpCoefFor(definition["Style"].asInt()));
    // With 4 copies needed, 2 given and 3 rocks worth 0.2 each, the chance is 2.6 / 4 = 0.65.
    const double chance = (static_cast<double>(copies.size()) + rockWorth * rocks) / needed;
    // A certain success returns before the decided outcome is read, which leaves it for the next
    // uncertain one.
    if (chance >= 1) return true;
    // Read and cleared in one step, so it decides a single evolution. Any text other than "win"
    // loses.
    const Value decided = std::exchange(role.state(kLuckSlot), Value());
    return decided.isNone() ? call.random().next() < chance : decided == "win";
}

Value evolve(Call& call) {
    Role role(call);
    Cards cards(role);
    const Value& id = call.arg(0);
    const Value& definition = cards.definition(id);
    require(definition["EvolveCardId"] != 0 && isAtMaxLevel(cards, id), kTextNotAllowed);
    // Gold is paid before the outcome is known and is not given back when luck fails.
    role.pay(Currency::gold, definition["EvolveNeedGold"].asNumber());
    takeItems(role, definition["EvolveNeedItemList"]);

    // Luck decides only where the definition asks for cards and no items. Elsewhere the evolution
    // succeeds once its price is paid, and tryLuck is not called.
    const bool byLuck = definition["EvolveNeedItemList"] == 0 && definition["EvolveNeedCardList"] != 0;
    const bool succeeds = !byLuck || tryLuck(call, definition);
    if (succeeds) {
        // The card keeps its id and changes its definition, so whatever refers to it by id still
        // finds it. Failure is a normal reply with evolution 0, not a refusal.
        cards.set(id, CardField::Cid, definition["EvolveCardId"]);
        advanceQuests(role, Deed::evolution);
    }
    return Value::map({{"evolution", succeeds ? 1 : 0}, {"cardId", id}});
}

/// A leader becomes the same form of another leader.
Value convert(Call& call) {
    Role role(call);
    Cards cards(role);
    const Value& definition = cards.definition(call.arg(0));
    // An empty setting name marks a quality that cannot be converted.
    const std::string_view price = keysOf(definition).conversionSetting;
    require(role.level() >= kConversionLevel, kTextLevelTooLow);
    require(definition["Type"] == kLeaderType && !price.empty(), kTextNotAllowed);
    role.pay(Currency::diamonds, call.tables().setting(price).asNumber());
    // Leaders of the same name are left out, so the card always becomes somebody else.
    const auto isPeer = [&](const Value& row) {
        return row["Type"] == kLeaderType && row["Quality"] == definition["Quality"] &&
               row["Style"] == definition["Style"] && row["Name"] != definition["Name"];
    };
    cards.set(call.arg(0), CardField::Cid, drawRow(call, "card", isPeer));
    return about(call.arg(0));
}

/// Gold is asked of the cards that can also take the T path.
Value cast(Call& call) {
    Role role(call);
    Cards cards(role);
    role.requireLevel("Casting_Level");
    const Value& definition = cards.definition(call.arg(0));
    const bool isT = call.arg(1) == "T";
    // A next id of 0 means that the card does not have this path.
    const Value& next = definition[isT ? "TEvolveCardId" : "SEvolveCardId"];
    require((isT || call.arg(1) == "S") && next != 0, kTextNotAllowed);

    // Asked on the S path too, because the test looks at what the card could do and not at the
    // path chosen.
    if (definition["TEvolveNeedItemList"] != 0) {
        role.pay(Currency::gold, coefficient(call, keysOf(definition).castingGoldCoef));
    }
    if (isT) {
        takeItems(role, definition["TEvolveNeedItemList"]);
    } else {
        // The field reads "rank|honour": "5|3" needs a Rank of at least 5, which is not used up,
        // and costs 3 * 10000 honour.
        const auto [rank, honour] = pairsOf(definition["SEvolveNeedHonour"]).at(0);
        require(role["Rank"].asInt() >= rank, kTextNotAllowed);
        role.pay(Currency::honour, honour * kHonourUnit);
    }
    cards.set(call.arg(0), CardField::Cid, next);
    return about(call.arg(0));
}

/// One of a card's two changeable skills.
struct SkillSlot {
    // Names the skill in the reply and also keys its stored candidate, so the two slots keep
    // separate candidates.
    const char* replyField;
    const char* table;
    CardField field;
};

constexpr SkillSlot kCaptainSkill{"captainBuff", "buff", CardField::CaptainBuffId};
constexpr SkillSlot kBuffSkill{"cardBuff", "buffskill", CardField::BuffId};

/// The candidate is never the skill that the card has.
Value drawSkill(Call& call, const SkillSlot& slot) {
    const Role role(call);
    const Value current = Cards(role).get(call.arg(0), slot.field);
    const Value skill = drawRow(call, slot.table, [&](const Value& row) {
        // For the captain's slot only rows of one type qualify; for the other slot the whole table
        // does, apart from the current skill.
        return row["BaseId"] != current && (slot.field == CardField::BuffId || row["Type"] == kCaptainSkillType);
    });
    // The card is stored with the skill, so learning needs no arguments. Another draw for the same
    // slot replaces the candidate, even if it was for a different card.
    role.state(kCandidatesSlot).set(slot.replyField, Value::list({call.arg(0), skill}));
    return Value::map({{slot.replyField, skill}});
}

Value learnSkill(Call& call, const SkillSlot& slot) {
    const Role role(call);
    // Taking the candidate clears it, so one draw can be learned once. Without a draw there is
    // nothing here and the call is refused.
    const Value candidate = std::exchange(role.state(kCandidatesSlot).edit(slot.replyField), Value());
    require(!candidate.isNone(), kTextNotAllowed);
    Cards(role).set(candidate[0], slot.field, candidate[1]);
    return {};
}

Value drawCaptainSkill(Call& call) {
    Role role(call);
    const double freeDraws = coefficient(call, "CardFreeStudyCount") + role.vipRow()["CaptainNum"].asNumber();
    // With 1 free draw from the table and 2 from the VIP row, the first three of a day are free
    // and the fourth costs diamonds.
    if (role.usedToday(Day::captainStudies) >= freeDraws) {
        role.pay(Currency::diamonds, coefficient(call, "CardStudySkillMoney"));
    }
    role.countToday(Day::captainStudies);
    return drawSkill(call, kCaptainSkill);
}

Value drawBuffSkill(Call& call) {
    Role role(call);
    // This draw has no free tries: each costs a rune and gold, whether or not the skill is learned
    // afterwards.
    takeItem(role, ItemID::Rune, 1);
    role.pay(Currency::gold, coefficient(call, "CardStudyBuffSkillGold"));
    return drawSkill(call, kBuffSkill);
}

}  // namespace

void addCardService(Services& services) {
    services.method(Protocol_AMF::lockCard, [](Call& call) { return setLock(call, 1); });
    services.method(Protocol_AMF::unlockCard, [](Call& call) { return setLock(call, 0); });
    services.method(Protocol_AMF::sellCard, sell);
    services.method(Protocol_AMF::decomposition, decompose);
    services.method(Protocol_AMF::devourCard, devour);
    services.method(Protocol_AMF::evolution, evolve);
    services.method(Protocol_AMF::transformation, convert);
    services.method(Protocol_AMF::casting, cast);
    services.method(Protocol_AMF::getCaptainBuff, drawCaptainSkill);
    services.method(Protocol_AMF::getCardBuff, drawBuffSkill);
    services.method(Protocol_AMF::studyCaptainBuff, [](Call& call) { return learnSkill(call, kCaptainSkill); });
    services.method(Protocol_AMF::studyCardBuff, [](Call& call) { return learnSkill(call, kBuffSkill); });
    services.control("luck", [](Call& call) { Role(call).state(kLuckSlot) = call.arg(0); });
}

}  // namespace devserver
