// The timed events: the invasion's ladder, and the world boss, which is new every day. Control line:
//
//     bosshealth N    leaves today's world boss that much health

#include <algorithm>

#include "devserver/Calendar.h"
#include "devserver/Services.h"
#include "devserver/fight/Fight.h"
#include "devserver/fight/Spoils.h"
#include "devserver/role/Cards.h"
#include "devserver/role/Goods.h"
#include "platform/value/Text.h"

namespace devserver {
namespace {

using platform::parseInt;
using platform::split;

constexpr int kTextEventClosed = 31546;
constexpr int kTextBossFallen = 31547;
constexpr int kTextCoolingDown = 31548;

constexpr int kInvasion = 1;  // the rows of boss.dat
constexpr int kWorldBoss = 2;
// A row of the boss's rewards like those for the ranks, set apart by its high number; it is paid
// on top of the killer's rank award.
constexpr int kLastKillAward = 10000;

constexpr int kBossCard = 31008;
constexpr int kBossLevel = 60;
constexpr int kBossSeat = 5;
constexpr double kBossMight = 6;  // times its card's attack, so that a team falls within a few rounds
constexpr int kBossHealth = 2'500'000;
constexpr double kCooldownSeconds = 60;
constexpr int kRaidingRivals = 9;
constexpr double kRivalHarm = 0.1;  // for each level and second

/// For how many seconds the event has been open; none while it is closed. A window's last minute counts.
std::optional<double> openFor(const Call& call, int eventId) {
    const int day = Role::dayNumber(call.now());
    // Weekdays run from 1 for Monday to 7 for Sunday: day 0 gives 3 % 7 + 1 = 4, and day 4 gives
    // 1.
    const int weekday = (day + 3) % 7 + 1;  // day 0 was a Thursday
    // Seconds since the server's midnight, the same scale as the window's begin and end.
    const double now = call.now() + kServerZoneOffset - day * kSecondsADay;
    const auto fields = split(call.tables()["boss"].find(eventId)["Date"].asText(), "|");
    // The dates are a flat list of weekday, begin and end, taken three at a time; an incomplete
    // group at the end is ignored.
    for (std::size_t i = 0; i + 2 < fields.size(); i += 3) {
        const double begin = secondsOf(fields[i + 1]);
        if (parseInt(fields[i]) == weekday && begin <= now && now < secondsOf(fields[i + 2]) + 60) return now - begin;
    }
    return std::nullopt;
}

void requireOpen(const Role& role, int eventId) {
    // The level is checked first, so a role that is too low is told so even while the event is
    // closed.
    require(role.level() >= role.call().tables()["boss"].find(eventId)["Level"].asInt(), kTextLevelTooLow);
    require(openFor(role.call(), eventId).has_value(), kTextEventClosed);
}

Value fightInvader(Call& call) {
    Role role(call);
    const Value& level = call.tables()["barrier"].find(call.arg(0));
    Wave wave = fightLevel(role, level);
    // The hour, the ladder and the stamina are checked at the first wave only, so a fight begun in
    // time can be finished after the window shuts.
    if (wave.isFirst) {
        requireOpen(role, kInvasion);
        const auto ladder = split(call.tables()["boss"].find(kInvasion)["Data"].asText(), "|");
        const auto next =
            std::ranges::find_if(ladder, [&](const std::string& id) { return !role.today(Day::invasionMap).has(id); });
        // Only the first level of the ladder not yet cleared today may be fought. With "11|12|13"
        // and 11 cleared, 12 is allowed and 13 refused; with all cleared, nothing is.
        require(next != ladder.end() && level["BaseId"] == *next, kTextNotAllowed);
        role.pay(Currency::stamina, level["Stamina"].asNumber());
    }
    if (wave.isCleared) {
        // This mark opens the next step of the ladder, and it is set only when the whole level is
        // cleared, not after each wave.
        role.today(Day::invasionMap).set(level["BaseId"].asText(), 1);
        wave.reply.set("box", grantBox(role, wavesOf(call.tables(), level).back(), level["GoldNum"].asInt()));
    }
    return wave.reply;
}

/// Today's fight against the world boss. Its awards are paid when the boss falls, or at the first call after its time.
class Raid {
public:
    // Brings the shared state up to date before anything reads it, so each handler builds a Raid
    // first. There is no timer: a new day, the rivals' blows and overdue awards are all caught up
    // here.
    explicit Raid(Call& call) : call_(call), state_(call.world("worldBoss")) {
        const int today = Role::dayNumber(call.now());
        const auto seconds = openFor(call, kWorldBoss);
        if (state_["day"] != today) {
            // Must come before the state is replaced, as the old day's harm is what its awards are
            // ranked by.
            payAwards();
            state_ = Value::map({{"day", today}, {"health", kBossHealth}});
        }
        if (seconds) {
            letRivalsFight(*seconds);
        } else if (!ranking().empty()) {
            // Reached only once somebody has done harm. Without that condition, a call before the
            // window opens would mark the day as paid, and the real awards would then be withheld.
            payAwards();
        }
    }

    int health() const { return state_["health"].asInt(); }
    void setHealth(double health) { state_.set("health", health); }
    /// A role's Harm, Inspire and Time of its last attack.
    Value& entry(int roleId) { return state_.edit("roles").edit(std::to_string(roleId)); }

    // The health is read after the constructor has let the rivals fight, and their blows leave at
    // least 1.
    void requireRunning() const {
        requireOpen(Role(call_), kWorldBoss);
        require(health() > 0, kTextBossFallen);
    }

    void wound(const Role& role, double harm) {
        // Harm beyond the remaining health isn't credited: with 300 left, a blow of 500 counts as
        // 300.
        const int dealt = platform::toInt(std::clamp<double>(harm, 0, health()));
        // Recorded before the awards are paid, so that the last blow counts towards the ranking.
        entry(role.id()).set("Harm", harmOf(role.id()) + dealt);
        setHealth(health() - dealt);
        if (health() > 0) return;
        state_.set("killer", role["Name"]);
        grantAward(role, kLastKillAward);
        payAwards();
    }

    Value info() {
        // A new map made from the entry, so that "Top" goes into the reply without being stored in
        // the raid.
        Value mine = Value::map(entry(call_.roleId()).entries());
        Value top = Value::list();
        Value::List camps{Value::map({{"Camp", 1}}), Value::map({{"Camp", 2}})};
        for (const int id : ranking()) {
            const Role role(call_, id);
            top.push(Value::map({{"Name", role["Name"]}, {"Camp", role["Camp"]}, {"Harm", harmOf(id)}}));
            // The role has just been added to the list, so the list's length is its place, counted
            // from 1. A role without harm gets no "Top".
            if (id == call_.roleId()) mine.set("Top", static_cast<int>(top.items().size()));
            Value& camp = camps[role["Camp"] == 1 ? 0 : 1];
            camp.set("Num", camp["Num"].asInt() + 1);
            camp.set("Harm", camp["Harm"].asInt() + harmOf(id));
        }
        return Value::map({{"topData", mine},
                           {"bossInfo", Value::list({kBossHealth, health()})},
                           {"killInfo", Value::map({{"Name", state_["killer"].asText()}})},
                           {"topList", top},
                           {"campInfo", Value::list(camps)}});
    }

private:
    int harmOf(int roleId) const { return state_["roles"][roleId]["Harm"].asInt(); }

    /// The ids of those who have done harm, the most first.
    std::vector<int> ranking() const {
        std::vector<int> ids;
        for (const auto& [id, entry] : state_["roles"].entries()) {
            // An entry may exist without harm, for instance when a role has paid for inspiration
            // but not attacked; it gets no rank.
            if (entry["Harm"].asInt() > 0) ids.push_back(parseInt(id));
        }
        // Most harm first; equal harm keeps the order of the entries.
        std::ranges::stable_sort(ids, std::greater{}, [this](int id) { return harmOf(id); });
        return ids;
    }

    /// They leave the last blow to a player.
    void letRivalsFight(double seconds) {
        for (int i = 1; i <= kRaidingRivals && health() > 0; ++i) {
            // Takes every third rival, counting back from the end of their ids.
            const Role rival(call_, Role::kFirstRivalId + Role::kRivalCount - i * 3);
            // Works out the total owed by now and takes off what was already dealt, so it doesn't
            // matter how often the state is read. A level 50 rival 240 seconds in owes 50 * 0.1 *
            // 300 = 1500; having dealt 1200, it adds 300. The extra 60 seconds give the rivals
            // some harm from the very start.
            const double due = rival.level() * kRivalHarm * (seconds + kCooldownSeconds) - harmOf(rival.id());
            wound(rival, std::min<double>(due, health() - 1));
        }
    }

    void grantAward(const Role& role, int rank) const {
        const Value& award = call_.tables()["bossreward"].find(rank);
        // Each column is a flat list of pairs, and the prefix tells grantReward the kind: an Item
        // text of "501|2|502|1" becomes "1|501|2" and "1|502|1".
        for (const auto& [column, kind] : {std::pair{"Card", "0|"}, std::pair{"Item", "1|"}}) {
            const auto pairs = split(award[column].asText(), "|");
            for (std::size_t i = 0; i + 1 < pairs.size(); i += 2)
                grantReward(role, kind + pairs[i] + "|" + pairs[i + 1]);
        }
    }

    void payAwards() {
        // Sets the flag and reads its old value in one step, so the boss's fall and the later
        // calls after closing time can't pay twice. The next day's fresh state has no flag.
        if (std::exchange(state_.edit("isPaid"), true).isTrue()) return;
        int rank = 0;
        for (const int id : ranking()) {
            ++rank;
            // A rival keeps its place but is paid nothing: a player behind one leading rival gets
            // the award for rank 2.
            if (const Role role(call_, id); role.kind() != Role::Kind::rival) grantAward(role, rank);
        }
    }

    Call& call_;
    // Refers to the world's own value, so changes, even replacing it whole, outlast this object,
    // which is made anew for each call.
    Value& state_;
};

Value attackBoss(Call& call) {
    const Role role(call);
    Raid raid(call);
    raid.requireRunning();
    // Without an earlier attack the time reads as 0, so the first attack passes.
    require(call.now() - raid.entry(role.id())["Time"].asNumber() >= kCooldownSeconds, kTextCoolingDown);

    Fighter boss = monsterOf(call.tables(), kBossCard, kBossLevel, kBossSeat);
    boss.stats.set("MaxHP", kBossHealth);
    for (const char* attack : {"PhysicalAttack", "SpellAttack"})
        boss.stats.set(attack, boss.stats[attack].asNumber() * kBossMight);
    // The boss keeps its full maximum but enters with the health that all attackers have left it.
    boss.hp = raid.health();
    const Wave wave = fightTeam(role, {boss});
    raid.entry(role.id()).set("Time", call.now());
    // Inspire is a percentage on top: harm of 2000 with 20 counts as 2000 * 120 / 100 = 2400.
    raid.wound(role, wave.harmDealt * (100 + raid.entry(role.id())["Inspire"].asNumber()) / 100);
    return wave.reply;
}

Value inspire(Call& call) {
    const Value& currency = call.arg(1);
    // Checked before the text is used to build the rule's name below. "Money" is paid in diamonds.
    require(currency == "Money" || currency == "Gold", kTextNotAllowed);
    Raid raid(call);
    raid.requireRunning();
    const Value& rule = call.tables().coef("WorldBoss_" + currency.asText() + "Inspire");
    const int bonus = raid.entry(call.roleId())["Inspire"].asInt();
    // Param4 is the highest bonus; a role that has reached it is refused before paying.
    require(bonus < rule["Param4"].asInt(), kTextNotAllowed);
    Role(call).pay(currency == "Gold" ? Currency::gold : Currency::diamonds, rule["Param1"].asNumber());

    // Param2 is the chance in percent. The price is already paid and isn't returned on a failure.
    const bool succeeds = call.random().next() * 100 < rule["Param2"].asNumber();
    if (succeeds)
        raid.entry(call.roleId()).set("Inspire", std::min(bonus + rule["Param3"].asInt(), rule["Param4"].asInt()));
    return Value::map({{"result", succeeds ? 1 : 0}, {"type", currency}});
}

Value clearCooldown(Call& call) {
    Raid raid(call);
    raid.requireRunning();
    Role(call).pay(Currency::diamonds, call.tables().coef("WorldBoss_CleanCD")["Param1"].asNumber());
    // With the time at 0, attackBoss sees the cooldown as long past.
    raid.entry(call.roleId()).set("Time", 0);
    return {};
}

}  // namespace

void addEventService(Services& services) {
    services.method(Protocol_AMF::bossIntrusion, fightInvader);
    // Even asking for the standings builds a Raid, and so may start the day, move the rivals on or
    // pay the awards.
    services.method(Protocol_AMF::worldBossInfo, [](Call& call) { return Raid(call).info(); });
    services.method(Protocol_AMF::worldBossPK, attackBoss);
    services.method(Protocol_AMF::worldBossInspire, inspire);
    services.method(Protocol_AMF::worldBosscleanCD, clearCooldown);

    // The constructor runs before the health is set, so a new day's reset can't overwrite the
    // value given.
    services.control("bosshealth", [](Call& call) { Raid(call).setHealth(call.arg(0).asNumber()); });
}

}  // namespace devserver
