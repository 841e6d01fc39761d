/*
 * Assembles teams into waves for simulateBattle to play, and builds the reply that shows each one.
 * A level has up to three waves, one for each call of fightLevel, which takes the fight out of the
 * role's slot, plays the next wave and puts the fight back only if further waves remain. Between
 * these calls the keptFight functions can move, revive or drop the kept party. A fight against
 * another role is a single wave, stored with its reply for both sides.
 */
#include "devserver/fight/Fight.h"

#include <algorithm>

#include "devserver/fight/Battle.h"
#include "devserver/fight/Spoils.h"
#include "devserver/role/Cards.h"

namespace devserver {
namespace {

constexpr std::string_view kKeptSlot = "fight";
constexpr std::string_view kStoredSlot = "storedFights";
constexpr std::size_t kFightsStored = 10;
constexpr double kRestShare = 0.3;  // of the full health, regained between two waves
constexpr int kOwnSide = 1;
constexpr int kEnemySide = 2;

// Takes the fighter as it entered the wave, so InitHP is its health before and `endHp` its health
// after.
Value entryOf(const Fighter& fighter, int endHp) {
    Value entry = Value::map(fighter.record.entries());
    entry.set("Id", fighter.id);
    entry.set("Cid", fighter.record[0]);
    entry.set("BuffId", fighter.buffSkill);
    entry.set("Position", fighter.seat);
    entry.set("TotalHP", fighter.maxHp());
    entry.set("InitHP", fighter.hp);
    entry.set("EndHP", endHp);
    return entry;
}

/// Moves a team to the enemy's seats, under Ids that no own fighter and no other wave has.
void seatOpposite(Team& enemies, int wave) {
    for (Fighter& enemy : enemies) {
        // In wave 2 a fighter "7" on seat 4 becomes "wave2_7" on seat 13.
        enemy.seat += kSeatsASide;
        enemy.id = "wave" + std::to_string(wave) + "_" + enemy.id;
    }
}

/// Leaves `own` with the health that it ends with.
Wave playWave(Call& call, Team& own, const Team& enemies, int number) {
    require(!own.empty() && !enemies.empty(), kTextNotAllowed);
    Team fighters = own;
    fighters.insert(fighters.end(), enemies.begin(), enemies.end());
    const BattleOutcome outcome = simulateBattle(call.tables(), call.random(), fighters);

    // For a single wave, won means cleared; fightLevel narrows this for a level with more.
    Wave wave{.reply = Value::map(), .isFirst = number == 1, .isWon = outcome.isWon, .isCleared = outcome.isWon};
    // The outcome keeps the order given, so index i is the same fighter in both, and the first
    // own.size() are the own team.
    for (std::size_t i = 0; i < fighters.size(); ++i) {
        const Fighter& fighter = fighters[i];
        const int endHp = outcome.fighters[i].hp;
        wave.reply.edit("formation").push(fighter.id);
        wave.reply.edit("cardList").set(fighter.id, entryOf(fighter, endHp));
        for (const auto& [id, piece] : fighter.pieces.entries()) wave.reply.edit("equipment").set(id, piece);
        // Counts the net loss of each enemy; one that ends healthier than it began adds 0.
        if (fighter.isEnemy()) wave.harmDealt += std::max(0, fighter.hp - endHp);
        if (i < own.size()) own[i].hp = endHp;
    }
    wave.reply.set("group", number);
    wave.reply.set("record", outcome.record);
    wave.reply.set("winTeam", outcome.isWon ? kOwnSide : kEnemySide);
    return wave;
}

void store(const Role& role, const Value& fight) {
    if (role.kind() == Role::Kind::rival) return;
    Value::List& fights = role.state(kStoredSlot).editList();
    fights.push_back(fight);
    if (fights.size() > kFightsStored) fights.erase(fights.begin());
}

Team partyOf(const Value& kept) {
    Team party;
    for (const Value& fighter : kept["party"].items()) party.push_back(Fighter::fromValue(fighter));
    return party;
}

void keepParty(Value& kept, const Team& party) {
    kept.set("party", Value::list());
    for (const Fighter& fighter : party) kept.edit("party").push(fighter.toValue());
}

Value beginFight(const Role& role, const Value& level, const Helper& helper) {
    Cards(role).requireRoom();
    Value fight = Value::map({{"method", role.call().method()}, {"level", level["BaseId"]}});
    Team party = teamOf(role);
    if (helper.roleId != 0) {
        const bool isFree = std::ranges::count(party, helper.seat, &Fighter::seat) == 0;
        require(helper.roleId != role.id() && helper.seat >= 1 && helper.seat <= kSeatsASide && isFree,
                kTextNotAllowed);
        const Role owner(role.call(), helper.roleId);
        party.push_back(fighterOf(owner, Cards(owner).captain(), helper.seat));
        fight.set(
            "helper",
            Value::map({{"friendCardId", party.back().id}, {"friendId", owner.id()}, {"friendName", owner["Name"]}}));
    }
    keepParty(fight, party);
    // The seats at the start, which swapSeats leaves alone and revive compares with.
    for (const Fighter& fighter : party) fight.edit("joinedOn").set(fighter.id, fighter.seat);
    return fight;
}

void rest(Team& party) {
    for (Fighter& fighter : party) {
        // The fallen do not rest; of 200 health, 50 becomes 110 and 150 stops at 200.
        if (fighter.hp > 0)
            fighter.hp = std::min(fighter.maxHp(), fighter.hp + platform::toInt(fighter.maxHp() * kRestShare));
    }
}

}  // namespace

Wave fightTeams(Call& call, const Team& own, Team enemies) {
    // A copy, so that the caller's team keeps its health.
    Team party = own;
    seatOpposite(enemies, 1);
    return playWave(call, party, enemies, 1);
}

Wave fightTeam(const Role& role, Team enemies) {
    return fightTeams(role.call(), teamOf(role), std::move(enemies));
}

Wave fightRole(const Role& role, const Role& rival) {
    return storeFight(role, rival, fightTeam(role, teamOf(rival)));
}

Wave storeFight(const Role& role, const Role& rival, Wave wave) {
    // A reference into the world's state, so the new number is kept for the next fight; both roles
    // store this fight under the same one.
    Value& lastId = role.call().world("lastFightId");
    wave.storedId = lastId.asInt() + 1;
    lastId = wave.storedId;
    const Value fight = Value::map({{"id", wave.storedId},
                                    {"attacker", role.id()},
                                    {"defender", rival.id()},
                                    {"isWon", wave.isWon},
                                    {"time", role.call().now()},
                                    {"reply", wave.reply}});
    store(role, fight);
    store(rival, fight);
    return wave;
}

Value::List storedFights(const Role& role) {
    return role.state(kStoredSlot).items();
}

std::vector<Team> wavesOf(const Tables& tables, const Value& level) {
    std::vector<Team> waves;
    for (const char* group : {"MonsterGroup1", "MonsterGroup2", "MonsterGroup3"}) {
        Team monsters = monstersOf(tables, level[group], level["Level"].asInt());
        // Empty groups are left out, so groups 1 and 3 alone make waves 1 and 2.
        if (!monsters.empty()) waves.push_back(std::move(monsters));
    }
    return waves;
}

Wave fightLevel(const Role& role, const Value& level, const Helper& helper) {
    const std::vector<Team> waves = wavesOf(role.call().tables(), level);
    // Empties the slot at once, so a lost, cleared or different fight is no longer kept; only a
    // won wave with more to follow is written back below.
    Value fight = std::exchange(role.state(kKeptSlot), {});
    if (fight["method"] != role.call().method() || fight["level"] != level["BaseId"])
        fight = beginFight(role, level, helper);
    // "wave" counts the waves won and is missing at first, which reads as 0.
    const int number = fight["wave"].asInt() + 1;
    require(number <= std::ssize(waves), kTextNotAllowed);

    Team party = partyOf(fight);
    Team monsters = waves[number - 1];
    seatOpposite(monsters, number);
    Wave wave = playWave(role.call(), party, monsters, number);
    wave.isCleared = wave.isWon && number == std::ssize(waves);
    wave.reply.set("barrier", level["BaseId"]);
    for (const auto& [field, value] : fight["helper"].entries()) wave.reply.set(field, value);
    if (!wave.isWon) return wave;

    // Each won wave gives its drops; the level's award comes only with the last.
    wave.reply.set("reward", grantDrops(role, monsters));
    if (wave.isCleared) {
        grantLevelAward(role, level, wave.reply);
        return wave;
    }
    // The reply already holds the health at the wave's end; what the rest adds shows as InitHP in
    // the next wave.
    rest(party);
    keepParty(fight, party);
    fight.set("wave", number);
    role.state(kKeptSlot) = fight;
    return wave;
}

std::string keptFight::method(const Role& role) {
    return role.state(kKeptSlot)["method"].asText();
}

void keptFight::abandon(const Role& role) {
    role.state(kKeptSlot) = {};
}

void keptFight::swapSeats(const Role& role, int first, int second) {
    Value& kept = role.state(kKeptSlot);
    // Without this, keepParty would create a kept fight with nothing but an empty party.
    if (kept.isNone()) return;
    Team party = partyOf(kept);
    for (Fighter& fighter : party) {
        // Swapping 2 and 5 gives 7 - 2 = 5 and 7 - 5 = 2; if one seat is empty, the fighter simply
        // moves there.
        if (fighter.seat == first || fighter.seat == second) fighter.seat = first + second - fighter.seat;
    }
    keepParty(kept, party);
}

int keptFight::revive(Role role, const Value& levelId, const Value& cardId, int joinedOn) {
    Value& kept = role.state(kKeptSlot);
    Team party = partyOf(kept);
    const auto fallen = std::ranges::find(party, cardId.asText(), &Fighter::id);
    require(kept["level"] == levelId && fallen != party.end() && kept["joinedOn"][cardId.asText()] == joinedOn &&
                fallen->hp == 0,
            kTextNotAllowed);

    const Tables& tables = role.call().tables();
    const Value& price = tables.coef("CardReliveGold");
    const double level = cardLevel(tables, fallen->record);
    // With parameters 2, 10 and 5, level 10 costs (20 + 15) * 10 = 350. `party` is separate from
    // the kept value until keepParty, so if paying throws, nobody has been revived.
    role.pay(Currency::gold,
             (price["Param1"].asNumber() * level + price["Param2"].asNumber() + price["Param3"].asNumber()) * level);
    fallen->hp = fallen->maxHp();
    keepParty(kept, party);
    return fallen->seat;
}

}  // namespace devserver
