// The battleground. Each day a role is dealt rivals of the other camp and a treasure stage, and more once it has beaten
// all five on show. A day's kills are rewarded on the next day's visit.

#include <algorithm>

#include "devserver/Services.h"
#include "devserver/fight/Fight.h"
#include "devserver/role/Cards.h"
#include "devserver/role/Rivals.h"

namespace devserver {
namespace {

constexpr int kPlayerEntry = 1;
constexpr int kStageEntry = 2;
constexpr int kTreasureDifficulty = 4;
// Seven rivals and one stage make eight entries: the first five are on show and the other three
// wait as replacements.
constexpr int kCardsShown = 5;
constexpr int kRivalsDealt = 7;
constexpr int kStageIndex = 2;
constexpr int kScoreAKill = 10;

double setting(const Role& role, std::string_view key) {
    return role.call().tables().setting(key).asNumber();
}

// An entry starts unbeaten, with Challenge 0. Since cardOf compares whole entries with a fresh
// one, a field added here must also be in the entries already stored.
Value entryOf(int type, const Value& id) {
    return Value::map({{"Type", type}, {"Id", id}, {"Challenge", 0}});
}

/// The hardest that is not above the role's level, or else the easiest.
Value treasureStageFor(const Role& role) {
    Value id;
    for (const Value& level : role.call().tables()["barrier"].rows()) {
        // The first stage of this difficulty is the fallback, and each later one within the level
        // replaces it. The table must therefore list them by rising level: of 10, 20 and 30, a
        // role of level 25 gets 20 and one of level 5 gets 10.
        if (level["Difficulty"] == kTreasureDifficulty && (id.isNone() || level["Level"].asInt() <= role.level())) {
            id = level["BaseId"];
        }
    }
    return id;
}

Value deal(const Role& role) {
    Value::List entries;
    // Aims below the role's own strength: at level 50 it looks for rivals nearest to 40. Those of
    // the role's own camp are passed over.
    for (const int id : rivalsNearestTo(role.call(), role.level() * 0.8)) {
        if (entries.size() < kRivalsDealt && Role(role.call(), id)["Camp"] != role["Camp"]) {
            entries.push_back(entryOf(kPlayerEntry, id));
        }
    }
    // The stage goes in third, so it is on show from the start. This needs at least two rivals in
    // the list before it.
    entries.insert(entries.begin() + kStageIndex, entryOf(kStageEntry, treasureStageFor(role)));
    return Value::list(entries);
}

void payForKills(Role role, int kills) {
    // A day without a kill earns nothing, not even the daily gold.
    if (kills == 0) return;
    role.gain(Currency::gold, setting(role, "War_DailyGold") + role.level() * setting(role, "War_DailyGoldLv") +
                                  kills * setting(role, "War_AttackGold"));
    role.gain(Currency::honour, kills * setting(role, "War_AttackHonour"));
}

/// Today's `entries` and `kills`.
Value& warOf(const Role& role) {
    Value& war = role.state("battleground");
    const int today = Role::dayNumber(role.call().now());
    if (war["day"] != today) {
        // The old record is paid out before it is replaced, since its kills are lost with it. The
        // new record starts without a kill count.
        payForKills(role, war["kills"].asInt());
        war = Value::map({{"day", today}, {"entries", deal(role)}});
    }
    return war;
}

/// Camp to score. The rivals have been at it since the morning.
Value& scores(Call& call) {
    Value& scores = call.world("campScores");
    const int today = Role::dayNumber(call.now());
    if (scores["day"] != today) {
        // The starting scores follow from the day's number, so they differ between days but not
        // between runs. Day 20000 gives 900 + 1 * 60 = 960 and 900 + 0 * 90 = 900.
        scores = Value::map({{"day", today}, {"1", 900 + today % 7 * 60}, {"2", 900 + today % 5 * 90}});
    }
    return scores;
}

Value getInfo(Call& call) {
    const Role role(call);
    role.requireLevel("War_Level");
    Value list = Value::list();
    // Each entry is copied, so the profile fields go into the reply and not into the stored entry.
    // The waiting entries are sent as well as the five on show.
    for (Value entry : warOf(role)["entries"].items()) {
        if (entry["Type"] == kPlayerEntry) {
            for (const auto& [field, value] : Role(call, entry["Id"].asInt()).profile().entries()) {
                entry.set(field, value);
            }
        }
        list.push(entry);
    }
    const Value camps = scores(call);
    return Value::map({{"challengeList", list}, {"camp", Value::map({{"1", camps["1"]}, {"2", camps["2"]}})}});
}

/// Refuses the call unless that opponent is on show and unbeaten.
int cardOf(const Role& role, int type, const Value& id) {
    const Value entries = warOf(role)["entries"];
    for (int index = 0; index < kCardsShown; ++index) {
        // A beaten entry has Challenge 1 and so no longer equals a fresh one.
        if (entries[index] == entryOf(type, id)) return index;
    }
    refuse(kTextNotAllowed);
}

void countKill(Role role, int index) {
    role.countToday(Day::battlegroundKills);
    Value& score = scores(role.call()).edit(role["Camp"].asText());
    score = score.asNumber() + kScoreAKill;

    Value& war = warOf(role);
    war.set("kills", war["kills"].asInt() + 1);
    Value::List& entries = war.edit("entries").editList();
    entries[index].set("Challenge", 1);
    // Once the five on show are beaten, a new deal replaces the waiting entries too. The day's
    // kills stay, because only the entries are set.
    if (std::all_of(entries.begin(), entries.begin() + kCardsShown,
                    [](const Value& entry) { return entry["Challenge"] == 1; })) {
        war.set("entries", deal(role));
    }
}

Value attack(Call& call) {
    Role role(call);
    role.requireLevel("War_Level");
    const bool isStage = call.arg(1) == 1;
    // Found before the fight, so an opponent who is not on show is refused without one. The kill
    // is later marked at this same index.
    const int index = cardOf(role, isStage ? kStageEntry : kPlayerEntry, call.arg(0));
    const Value& level = call.tables()["barrier"].find(call.arg(0));
    if (!isStage) Cards(role).requireRoom();

    const Wave wave = isStage ? fightLevel(role, level) : fightRole(role, Role(call, call.arg(0).asInt()));
    // The try and the stamina are charged with the first wave only, and the kill is counted when
    // the fight is cleared.
    if (wave.isFirst) {
        role.useToday(Day::battlegroundChallenges, call.tables().setting("War_ChallengeNum").asInt());
        role.pay(Currency::stamina, isStage ? level["Stamina"].asNumber() : setting(role, "War_Stamina"));
    }
    if (wave.isCleared) countKill(role, index);
    return wave.reply;
}

Value swapOpponent(Call& call) {
    Role role(call);
    const int index = call.arg(0).asInt();
    role.pay(Currency::diamonds, setting(role, "War_ChangeMoney"));
    Value::List& entries = warOf(role).edit("entries").editList();
    require(index >= 0 && index < kCardsShown && entries.size() > kCardsShown, kTextNotAllowed);
    // The first waiting entry takes the place and leaves the queue. Eight entries allow three
    // swaps; with five left, the check above refuses. A beaten opponent can be swapped as well,
    // which puts an unbeaten one on show.
    entries[index] = entries[kCardsShown];
    entries.erase(entries.begin() + kCardsShown);
    return {};
}

Value buyTry(Call& call) {
    Role role(call);
    // Counted before the price is worked out, so the first try of a day costs the setting once,
    // the second twice and the third three times.
    role.countToday(Day::battlegroundChallengesBought);
    role.pay(Currency::diamonds,
             setting(role, "War_ChallengeMoney") * role.usedToday(Day::battlegroundChallengesBought));
    role.countToday(Day::battlegroundChallenges, -1);
    return {};
}

}  // namespace

void addBattlegroundService(Services& services) {
    services.method(Protocol_AMF::getAllwarInfo, getInfo);
    services.method(Protocol_AMF::allwarPk, attack);
    services.method(Protocol_AMF::changeAllwarPlayer, swapOpponent);
    services.method(Protocol_AMF::addAllwarChallengeNum, buyTry);
}

}  // namespace devserver
