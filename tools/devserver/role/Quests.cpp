/*
 * Measures quests by deeds counted in two ledgers, one lasting and one for today. A deed is added
 * to both, and the quest's type decides which one is read and where its claim is noted. Level and
 * clears of a given level are read from the role instead. Claiming checks progress, predecessor
 * and day, notes the claim and then hands out the award.
 */
#include "devserver/role/Quests.h"

#include <algorithm>

#include "devserver/role/Goods.h"
#include "devserver/role/Passes.h"
#include "platform/value/Text.h"

namespace devserver {
namespace {

constexpr int kTypeDaily = 1;
constexpr int kTypeSevenDay = 2;

/// A ledger is {deeds, claimed}. Daily quests have one of their own, which each day starts afresh.
Value& todaysLedger(const Role& role) {
    Value& ledger = role.state("questsToday");
    const int today = Role::dayNumber(role.call().now());
    // Replacing the whole ledger drops yesterday's deeds and claims together, so daily quests can
    // be claimed again.
    if (ledger["day"] != today) ledger = Value::map({{"day", today}});
    return ledger;
}

Value& ledgerOf(const Role& role, const Value& quest) {
    return quest["Type"] == kTypeDaily ? todaysLedger(role) : role.state("quests");
}

bool isClaimed(const Role& role, const Value& quest) {
    return ledgerOf(role, quest)["claimed"].has(quest["BaseId"].asText());
}

int progressOf(const Role& role, const Value& quest) {
    const Deed deed{quest["QuestPurpose"].asInt()};
    int count = ledgerOf(role, quest)["deeds"][static_cast<int>(deed)].asInt();
    if (deed == Deed::clearsOfALevel) count = clearsOf(role, quest["Parameter2"].asInt());
    if (deed == Deed::playerLevel) count = role.level();
    // Capped at the target: 12 wins for a quest that wants 10 show as 10. mayClaim therefore finds
    // a finished quest exactly at its target.
    return std::min(count, quest["Parameter1"].asInt());
}

bool mayClaim(const Role& role, const Value& quest) {
    if (isClaimed(role, quest) || progressOf(role, quest) < quest["Parameter1"].asInt()) return false;
    const Value& previous = role.call().tables()["quest"].find(quest["PrevQuest"]);
    if (!previous.isNone() && !isClaimed(role, previous)) return false;
    // The day of registration is day 1, so a seven-day quest with StarLevel 3 opens two server
    // days later. It does not close again afterwards.
    const int loginDay = Role::dayNumber(role.call().now()) - Role::dayNumber(role["RegTime"].asNumber()) + 1;
    return quest["Type"] != kTypeSevenDay || loginDay >= quest["StarLevel"].asInt();
}

void grantPairs(const Role& role, const std::string& kind, const Value& pairs) {
    const std::vector<std::string> fields = platform::split(pairs.asText(), "|");
    // "10404|2|10904|1" with kind "0" becomes "0|10404|2" and "0|10904|1". A last field without a
    // partner is passed over, so a lone "0" grants nothing.
    for (std::size_t i = 0; i + 1 < fields.size(); i += 2)
        grantReward(role, kind + "|" + fields[i] + "|" + fields[i + 1]);
}

}  // namespace

void advanceQuests(const Role& role, Deed deed, int times) {
    for (Value* ledger : {&role.state("quests"), &todaysLedger(role)}) {
        Value& count = ledger->edit("deeds").edit(std::to_string(static_cast<int>(deed)));
        count = count.asInt() + times;
    }
}

Value openQuests(const Role& role) {
    Value open = Value::map();
    for (const Value& quest : role.call().tables()["quest"].rows()) {
        // Quests that still wait for a predecessor or a later day are listed too; mayClaim alone
        // holds them back.
        if (!isClaimed(role, quest)) open.set(quest["BaseId"].asText(), progressOf(role, quest));
    }
    return open;
}

void claimQuest(Role role, int questId) {
    const Value& quest = role.call().tables()["quest"].find(questId);
    require(!quest.isNone() && mayClaim(role, quest), kTextNotAllowed);
    // This key must match the BaseId text that isClaimed looks up, or the quest could be claimed
    // again.
    ledgerOf(role, quest).edit("claimed").set(std::to_string(questId), 1);

    role.gain(Currency::diamonds, quest["AwardMoney"].asNumber());
    role.gain(Currency::gold, quest["AwardGold"].asNumber());
    role.gain(Currency::stamina, quest["AwardStamina"].asNumber());
    role.gain(Currency::honour, quest["AwardHonour"].asNumber());
    role.gainExp(quest["AwardExp"].asNumber());
    grantPairs(role, "0", quest["AwardCardList"]);
    grantPairs(role, "1", quest["AwardItemList"]);
}

}  // namespace devserver
