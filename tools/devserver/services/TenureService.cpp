// What earns honour by the minute while it is held: the pancratium's rooms and the domain's seats. Every role has three
// rooms to itself, kept by rivals; the seats are shared by all.

#include <algorithm>
#include <cmath>

#include "devserver/Services.h"
#include "devserver/fight/Fight.h"
#include "devserver/role/Cards.h"
#include "devserver/role/Rivals.h"

namespace devserver {
namespace {

constexpr int kRoomType = 1;
constexpr int kSeatType = 2;
constexpr int kSeatCount = 80;

struct Room {
    const char* rateSetting;
    double keeperStrength;  ///< The keeper's level, as a share of the challenger's.
};
constexpr Room kRooms[] = {
    {"ArenaHonQua_MixedWeak", 0.5}, {"ArenaHonQua_MixedGeneral", 0.8}, {"ArenaHonQua_MixedStrong", 1.05}};

// A tenure is the map that the client is sent (Honour, Time1, Time2, and Room and Level or Top), with its `rate`.

/// Adds the whole minutes since the last collection to what has been gathered.
void settle(Value& tenure, double until) {
    const double minutes = std::max(0.0, std::floor((until - tenure["Time2"].asNumber()) / 60));
    tenure.set("Honour", tenure["Honour"].asNumber() + minutes * tenure["rate"].asNumber());
    tenure.set("Time2", until);
}

/// Gives up what was held, and holds `place` (0 for nothing) from then on.
void hold(Value& tenure, std::string_view field, int place, double rate, double from) {
    settle(tenure, from);
    tenure.set(field, place);
    tenure.set("rate", rate);
    tenure.set("Time1", place == 0 ? 0 : from);
}

/// A free try while there is one, else the fee.
void payForFight(Role role, Day counter, const std::string& mode) {
    const Tables& tables = role.call().tables();
    Cards(role).requireRoom();
    if (role.usedToday(counter) >= tables.setting(mode + "ChallengeNum").asInt()) {
        role.pay(Currency::diamonds, tables.setting(mode + "ChallengeMoney").asNumber());
    }
    role.countToday(counter);
}

Wave fightKeeper(const Role& role, double level) {
    return fightRole(role, Role(role.call(), rivalsNearestTo(role.call(), level).front()));
}

/// A room whose time is up has been left at that moment.
Value& roomOf(const Role& role) {
    Value& tenure = role.state("pancratium");
    const double end = tenure["Time1"].asNumber() + role.call().tables().setting("AbattoirCoolTime").asNumber();
    if (tenure["Room"].asInt() != 0 && end <= role.call().now()) hold(tenure, "Room", 0, 0, end);
    return tenure;
}

Value getRoomInfo(Call& call) {
    const Role role(call);
    role.requireLevel("Abattoir_Level");
    return Value::map({{"abattoirInfo", Value::map(roomOf(role).entries())}});
}

int bracketOf(int level) {
    constexpr int kFirstLevels[] = {1, 30, 50, 65, 75};
    return static_cast<int>(std::ranges::upper_bound(kFirstLevels, level) - kFirstLevels);
}

Value fightForRoom(Call& call) {
    const Role role(call);
    const int number = call.arg(0).asInt();
    role.requireLevel("Abattoir_Level");
    require(number >= 1 && number <= std::ssize(kRooms), kTextNotAllowed);
    payForFight(role, Day::pancratiumChallenges, "Abattoir");

    const Room& room = kRooms[number - 1];
    const Wave wave = fightKeeper(role, role.level() * room.keeperStrength);
    if (wave.isWon) {
        const Value& rate = call.tables().setting(room.rateSetting + std::to_string(bracketOf(role.level())));
        hold(roomOf(role), "Room", number, rate.asNumber(), call.now());
        roomOf(role).set("Level", role.level());
    }
    return wave.reply;
}

Value leaveRoom(Call& call) {
    hold(roomOf(Role(call)), "Room", 0, 0, call.now());
    return getRoomInfo(call);
}

/// Seat to role id. The rivals fill the best nine seats, and every other one from there on.
Value& seats(Call& call) {
    Value& holders = call.world("domainSeats");
    if (!holders.isNone()) return holders;
    int seat = 1;
    for (const int id : rivalsStrongestFirst()) {
        holders.set(std::to_string(seat), id);
        seat += seat < 9 ? 1 : 2;
    }
    return holders;
}

/// Role 0 vacates the seat; seat 0 leaves the role without one.
void giveSeat(Call& call, int seat, int roleId) {
    if (seat != 0) seats(call).set(std::to_string(seat), roleId);
    if (roleId == 0) return;
    hold(call.stateOf(roleId, "domain"), "Top", seat, call.tables()["rankroom"].find(seat)["Honour"].asNumber(),
         call.now());
}

void requireDomainOpen(const Role& role) {
    role.requireLevel("Domain_Level");
    require(role["Rank"].asInt() >= role.call().tables().setting("Domain_Rank").asInt(), kTextNotAllowed);
}

Value getDomainInfo(Call& call) {
    const Role role(call);
    requireDomainOpen(role);
    Value list;
    for (int seat = 1; seat <= kSeatCount; ++seat) {
        const int holder = seats(call)[seat].asInt();
        list.set(std::to_string(seat), holder == 0 ? Value::map({{"Rid", 0}}) : Role(call, holder).profile());
    }
    return Value::map({{"domainList", list}, {"domainInfo", Value::map(role.state("domain").entries())}});
}

/// The beaten holder gets the winner's old seat. A vacant seat has a guard, who is the stronger the better the seat.
Value fightForSeat(Call& call) {
    Role role(call);
    const int seat = call.arg(0).asInt();
    const int holder = seats(call)[seat].asInt();
    requireDomainOpen(role);
    require(seat >= 1 && seat <= kSeatCount && holder != role.id(), kTextNotAllowed);
    payForFight(role, Day::domainChallenges, "Domain");

    const Wave wave = holder == 0 ? fightKeeper(role, (kSeatCount - seat) / 2.0) : fightRole(role, Role(call, holder));
    if (wave.isWon) {
        giveSeat(call, role.state("domain")["Top"].asInt(), holder);
        giveSeat(call, seat, role.id());
        role.gain(Currency::honour, call.tables()["rankroom"].find(seat)["KillHonour"].asNumber());
    }
    return wave.reply;
}

Value collectHonour(Call& call) {
    Role role(call);
    const bool isSeat = call.arg(0) == kSeatType;
    require(isSeat || call.arg(0) == kRoomType, kTextNotAllowed);
    Value& tenure = isSeat ? role.state("domain") : roomOf(role);
    settle(tenure, call.now());
    const double percent = 100 + (isSeat ? role.vipRow()["DomainAddition"].asNumber() : 0);
    role.gain(Currency::honour, std::floor(tenure["Honour"].asNumber() * percent / 100));
    tenure.set("Honour", 0);
    return Value::map({{"Honour", 0}, {"Time2", call.now()}});
}

}  // namespace

void addTenureService(Services& services) {
    services.method(Protocol_AMF::getAbattoirInfo, getRoomInfo);
    services.method(Protocol_AMF::abattoirPk, fightForRoom);
    services.method(Protocol_AMF::exitAbattoir, leaveRoom);
    services.method(Protocol_AMF::getDomainInfo, getDomainInfo);
    services.method(Protocol_AMF::domainPk, fightForSeat);
    services.method(Protocol_AMF::getHonour, collectHonour);
}

}  // namespace devserver
