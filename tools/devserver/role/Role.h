#pragma once

#include "devserver/Call.h"
#include "devserver/role/Refusals.h"

namespace devserver {

enum class Currency { gold, diamonds, stamina, honour };

/// A day section's keys, in their order. Each counts what has been used today, or is a map where it says so.
enum class Day {
    wage,
    captainStudies,
    pancratiumChallenges,
    domainChallenges,
    stamina,
    smithyMakes,
    drills,
    treePulls,
    arenaChallenges,
    battlegroundChallenges,
    battlegroundKills,
    battlegroundCounterattacks,
    towerLives,
    towerResets,
    arenaWins,
    powerChallengeMap,
    battlegroundKillMap,
    staminaGivenMap,
    staminaGiftsTaken,
    purchaseMap,  ///< By coefficient key or gift id.
    battlegroundChallengesBought,
    invasionMap,  ///< By level id.
    vipGift,
    loginChest,
    timedAwardMap,  ///< By award id.
};

/// One role, for the length of a call. What changes here reaches the role's client by itself, as the role and day
/// sections of its next reply.
class Role {
public:
    enum class Kind { player, veteran, rival };

    static constexpr int kVeteranId = 1001;
    /// The computer-run roles, the weakest first.
    static constexpr int kFirstRivalId = 101;
    static constexpr int kRivalCount = 40;

    /// The caller's role.
    explicit Role(Call& call) : Role(call, call.roleId()) {}
    /// Refuses the call when there is no such role.
    Role(Call& call, int id);

    Call& call() const { return call_; }
    int id() const { return id_; }
    Kind kind() const;
    /// A slot of this role, for a service's own data.
    Value& state(std::string_view slot) const { return call_.stateOf(id_, slot); }

    /// A field by the client's name for it: Name, Camp, Exp, Rank, PayNum, GuideNum, BagNum, FriendNum, EquipmentNum
    /// (the three as bought), RegCaptain, Captain (both definition ids), Combat, ContinuationLogin...
    Value operator[](std::string_view field) const { return fields()[field]; }
    void set(std::string_view field, Value value) { fields().set(field, std::move(value)); }
    void add(std::string_view field, double amount) { set(field, (*this)[field].asNumber() + amount); }
    /// What other players are told of this role.
    Value profile() const;

    double balance(Currency currency) const;
    /// Refuses the call when the role has less, and for a price that is negative or no number.
    void pay(Currency currency, double price);
    void gain(Currency currency, double amount);

    int level() const { return levelRow()["BaseId"].asInt(); }
    /// The rows of exp.dat and vip.dat that the role has reached.
    const Value& levelRow() const;
    const Value& vipRow() const;
    /// Refuses the call below the level that the game setting names.
    void requireLevel(std::string_view setting) const;
    /// Each new level also brings stamina.
    void gainExp(double amount);
    /// What a fight's experience is multiplied by: 2 while the double-experience buff lasts.
    int expFactor() const;
    /// The end time of each timed buff, by its id.
    Value& buffs() const { return state("buff"); }

    int leadership() const { return levelRow()["LeadershipLimit"].asInt(); }
    int cardBagSize() const;
    int equipmentBagSize() const;
    int friendLimit() const;

    /// Today's counter or map. The reference is good until the next use of this role's day.
    Value& today(Day key) const;
    int usedToday(Day key) const { return today(key).asInt(); }
    void countToday(Day key, int amount = 1) { today(key) = usedToday(key) + amount; }
    /// Counts one use, or refuses the call once `limit` are used.
    void useToday(Day key, int limit);
    /// Today's fights by elite level id. A new day keeps the ids and sets the counts to 0.
    Value& eliteFightsToday() const { return state("day").edit("barrier"); }
    /// Days since 1970 on the server's clock (UTC+8), for services that keep daily data of their own.
    static int dayNumber(double time);

    /// Applies the time that has passed: stamina comes back, and a new day clears the counters.
    void catchUp();

    /// Everything, as the role login sends it.
    Value& fields() const { return state("role"); }
    Value daySection() const;

private:
    void restoreStamina();
    void beginDay();

    Call& call_;
    int id_;
};

/// Whether sections may be added to this call's reply: the caller has a role in play, and the reply's data is not
/// itself a list or a map of records.
bool carriesSections(const Call& call);
/// The entries of `now` that differ from those of `before`; none when there are none.
Value changes(const Value& before, const Value& now);

}  // namespace devserver
