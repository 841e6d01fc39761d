/*
 * Reads and changes one role through the call's state; the object itself holds just the call and
 * the id. Level and VIP standing are not stored but found from Exp and PayNum in rising tables, so
 * changing those fields is what moves them. Currencies are plain fields reached through a purse
 * that also names the text for refusals. Passing time is applied by catchUp, which restores
 * stamina and starts a new day's counters.
 */
#include "devserver/role/Role.h"

#include <algorithm>
#include <cmath>

#include "devserver/Calendar.h"
#include "velmor/module/item/ItemID.h"
#include "velmor/module/net/Protocol_AMF.h"

namespace devserver {
namespace {

struct Purse {
    std::string_view field;
    int textTooLittle;
};

// The entries must stay in the order of the Currency enumeration, whose value is the index.
Purse purseOf(Currency currency) {
    constexpr Purse kPurses[] = {
        {"Gold", kTextNoGold}, {"Money", kTextNoDiamonds}, {"Stamina", kTextNoStamina}, {"Honour", kTextNoHonour}};
    return kPurses[static_cast<int>(currency)];
}

/// The last row of a rising table whose `column` is at most `value`, or else the first.
const Value& rowReached(const Table& table, std::string_view column, double value) {
    const Value::List& rows = table.rows();
    // The search starts at the second row, so stepping back one always lands on a row; the table
    // must not be empty. With thresholds 0, 100 and 300, a value of 100 reaches the second row.
    const auto above = std::partition_point(rows.begin() + 1, rows.end(),
                                            [&](const Value& row) { return row[column].asNumber() <= value; });
    return *(above - 1);
}

// Covers keys 0 to 24. A Day added after timedAwardMap needs a new end for the loop, and one that
// holds a map must also be listed in kMaps.
Value freshCounters() {
    constexpr Day kMaps[] = {Day::powerChallengeMap, Day::battlegroundKillMap, Day::staminaGivenMap,
                             Day::purchaseMap,       Day::invasionMap,         Day::timedAwardMap};
    Value counters = Value::map();
    for (int key = 0; key <= static_cast<int>(Day::timedAwardMap); ++key) {
        const bool isMap = std::ranges::count(kMaps, static_cast<Day>(key)) > 0;
        counters.set(std::to_string(key), isMap ? Value::map() : Value(0));
    }
    return counters;
}

}  // namespace

Role::Role(Call& call, int id) : call_(call), id_(id) {
    require(call.hasRole(id), kTextNotAllowed);
}

// Ids below the veteran's are rivals and those above it players, so new roles must get ids above
// 1001.
Role::Kind Role::kind() const {
    if (id_ == kVeteranId) return Kind::veteran;
    return id_ < kVeteranId ? Kind::rival : Kind::player;
}

Value Role::profile() const {
    Value profile;
    for (const char* field :
         {"Rid", "Name", "Camp", "Exp", "Rank", "Honour", "Combat", "Captain", "RegCaptain", "PayNum", "LoginTime"}) {
        profile.set(field, (*this)[field]);
    }
    return profile;
}

double Role::balance(Currency currency) const {
    return (*this)[purseOf(currency).field].asNumber();
}

// Both checks must come before the gain, which takes any amount: a negative price would otherwise
// add money.
void Role::pay(Currency currency, double price) {
    require(price >= 0, kTextNotAllowed);
    require(balance(currency) >= price, purseOf(currency).textTooLittle);
    gain(currency, -price);
}

void Role::gain(Currency currency, double amount) {
    add(purseOf(currency).field, amount);
}

const Value& Role::levelRow() const {
    return rowReached(call_.tables()["exp"], "PlayerTotalExp", (*this)["Exp"].asNumber());
}

const Value& Role::vipRow() const {
    return rowReached(call_.tables()["vip"], "PayNum", (*this)["PayNum"].asNumber());
}

void Role::requireLevel(std::string_view setting) const {
    require(level() >= call_.tables().setting(setting).asInt(), kTextLevelTooLow);
}

void Role::gainExp(double amount) {
    const Value& top = call_.tables()["exp"].rows().back();
    // Experience stops at the end of the top level: the total at which it begins plus what that
    // level itself holds.
    const double most = top["PlayerTotalExp"].asNumber() + top["PlayerExp"].asNumber();
    const int before = level();
    set("Exp", std::min(most, (*this)["Exp"].asNumber() + amount));
    // Here level() already reflects the new Exp. The new level's row sets the rate for every level
    // gained: from 9 to 11 with AddStamina 5 brings 10. The stamina is not capped at InitStamina.
    gain(Currency::stamina, (level() - before) * levelRow()["AddStamina"].asNumber());
}

int Role::expFactor() const {
    return buffs()[velmor::model::ItemID::DoubleExp].asNumber() > call_.now() ? 2 : 1;
}

int Role::cardBagSize() const {
    return levelRow()["BagSize"].asInt() + (*this)["BagNum"].asInt();
}

int Role::equipmentBagSize() const {
    return call_.tables().setting("Equipment_BagSize").asInt() + (*this)["EquipmentNum"].asInt();
}

int Role::friendLimit() const {
    return levelRow()["FriendLimit"].asInt() + (*this)["FriendNum"].asInt() + vipRow()["FriendNum"].asInt();
}

Value& Role::today(Day key) const {
    return state("day").edit("base").edit(std::to_string(static_cast<int>(key)));
}

void Role::useToday(Day key, int limit) {
    // With a limit of 3, the third use passes and the fourth is refused without being counted.
    require(usedToday(key) < limit, kTextNoMoreToday);
    countToday(key);
}

int Role::dayNumber(double time) {
    // The offset moves the change of day to midnight on the server's clock: time 57,600, which is
    // 16:00 UTC, is already day 1, and one second earlier is day 0.
    return platform::toInt(std::floor((time + kServerZoneOffset) / kSecondsADay));
}

// Leaves out "number", the day for which the counters were last reset, which catchUp needs.
Value Role::daySection() const {
    const Value& day = state("day");
    return Value::map({{"base", day["base"]}, {"barrier", Value::map(day["barrier"].entries())}});
}

void Role::catchUp() {
    restoreStamina();
    if (state("day")["number"].asInt() != dayNumber(call_.now())) beginDay();
}

void Role::restoreStamina() {
    const Value& restore = call_.tables().coef("Restore_Stamina");
    const double period = restore["Param1"].asNumber();
    Value& countedUntil = state("staminaTime");
    // The first call just starts the clock and restores nothing.
    if (countedUntil.isNone()) countedUntil = call_.now();

    const double periods = std::floor((call_.now() - countedUntil.asNumber()) / period);
    if (periods <= 0) return;
    // Moves on by whole periods, so the remainder counts next time: with a period of 300, 700
    // seconds give 2 periods and leave 100. It also moves when stamina is full, so time spent at
    // the limit is not saved up.
    countedUntil = countedUntil.asNumber() + periods * period;
    const double room = call_.tables().setting("InitStamina").asNumber() - balance(Currency::stamina);
    // Stamina above InitStamina, for instance from new levels, is kept but does not grow here.
    if (room > 0) gain(Currency::stamina, std::min(room, periods * restore["Param2"].asNumber()));
}

void Role::beginDay() {
    Value& day = state("day");
    const int number = dayNumber(call_.now());
    // Must be read before the day's number is overwritten below. A gap of more than one day starts
    // the login streak at 1 again.
    const bool playedYesterday = day["number"].asInt() == number - 1;
    set("ContinuationLogin", playedYesterday ? (*this)["ContinuationLogin"].asInt() + 1 : 1);
    day.set("number", number);
    day.set("base", freshCounters());
    for (auto& [level, fights] : eliteFightsToday().editMap()) fights = 0;
}

bool carriesSections(const Call& call) {
    namespace amf = velmor::Protocol_AMF;
    // Decided by the method's name, so a new method that replies with a list or a map of records
    // has to be added to these tests.
    const std::string& method = call.method();
    if (!call.isSignedIn() || method.starts_with("user.") || method.starts_with("config.")) return false;
    return method != amf::getRequestList && method != amf::findFriend && method != amf::getEmailList;
}

Value changes(const Value& before, const Value& now) {
    Value changed;
    // Walks the entries of `now`, so a key that has vanished since `before` is not reported. A
    // count that has to show as reset must stay as an entry of 0.
    for (const auto& [key, value] : now.entries()) {
        if (before[key] != value) changed.set(key, value);
    }
    return changed;
}

}  // namespace devserver
