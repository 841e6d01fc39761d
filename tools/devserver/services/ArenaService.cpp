// The arena's ladder, on which a newcomer starts below everybody, and the three leaderboards. Control line:
//
//     arenaPlace N   swaps the role with whoever holds that place

#include <algorithm>

#include "devserver/Services.h"
#include "devserver/fight/Fight.h"
#include "devserver/role/Cards.h"
#include "devserver/role/Rivals.h"

namespace devserver {
namespace {

constexpr double kCooldownSeconds = 300;
constexpr std::size_t kChallengerCount = 6;
constexpr std::size_t kLeaderboardLength = 30;

/// Role ids, from the first place.
Value::List& ladder(Call& call) {
    Value& ids = call.world("arenaLadder");
    // The ladder belongs to the world and not to a role, so everybody shares it. It is filled on
    // first use, and callers get a reference through which they change it.
    if (ids.isNone()) ids = Value::listOf(rivalsStrongestFirst());
    return ids.editList();
}

// Looking up a place can change the ladder: a role that is not on it yet is appended. With 40 ids
// on it, a newcomer gets place 41.
int placeOf(const Role& role) {
    Value::List& ids = ladder(role.call());
    const auto index = std::ranges::find(ids, Value(role.id())) - ids.begin();
    if (index == std::ssize(ids)) ids.emplace_back(role.id());
    return static_cast<int>(index) + 1;
}

void swapPlaces(Call& call, int first, int second) {
    Value::List& ids = ladder(call);
    // Places count from 1 and indexes from 0. Both ends are checked because the control line
    // passes on whatever number it is given.
    require(std::min(first, second) >= 1 && std::max(first, second) <= std::ssize(ids), kTextNotAllowed);
    std::swap(ids[first - 1], ids[second - 1]);
}

/// Role id to profile: rivals ever further above, and near the top also those just below.
Value challengersOf(const Role& role) {
    const int own = placeOf(role);
    const Value::List ids = ladder(role.call());
    Value challengers = Value::map();
    // The steps are tried in this order until six are found. From place 50 they give 49, 48, 47,
    // 45, 42 and 38; from place 4 they give 3, 2 and 1, then 5, 6 and 7.
    for (const int step : {-1, -2, -3, -5, -8, -12, 1, 2, 3, 4, 5, 6}) {
        const int place = own + step;
        if (place < 1 || place > std::ssize(ids) || challengers.size() == kChallengerCount) continue;
        Value profile = Role(role.call(), ids[place - 1].asInt()).profile();
        profile.set("Ranking", place);
        challengers.set(ids[place - 1].asText(), profile);
    }
    return challengers;
}

/// On the first visit of each day but the very first.
void payDailyAward(Role role) {
    const int today = Role::dayNumber(role.call().now());
    // Today is stored before the test, so later visits on the same day find it and earn nothing.
    const Value lastVisit = std::exchange(role.state("arenaDay"), today);
    if (lastVisit.isNone() || lastVisit == today) return;
    // The award follows the place held at this visit, not the one held when the last day ended.
    const Value& award = role.call().tables()["race"].find(placeOf(role));
    const double honour = award["BaseHonour"].asNumber() + role.level() * award["GrowHonour"].asNumber();
    role.gain(Currency::gold, award["BaseGold"].asNumber() + role.level() * award["GrowGold"].asNumber());
    // The VIP addition is a percentage and raises the honour but not the gold: 200 honour with an
    // addition of 10 becomes 220.
    role.gain(Currency::honour, platform::toInt(honour * (100 + role.vipRow()["ArenaAddition"].asNumber()) / 100));
}

Value getArenaInfo(Call& call) {
    const Role role(call);
    role.requireLevel("Arena_Level");
    payDailyAward(role);
    return Value::map(
        {{"challengeInfo", Value::map({{"Ranking", placeOf(role)}, {"CoolTime", role.state("arenaCoolTime").asInt()}})},
         {"challengeList", challengersOf(role)}});
}

Value challenge(Call& call) {
    Role role(call);
    role.requireLevel("Arena_Level");
    Cards(role).requireRoom();
    // The list is worked out again from the current ladder, so a role that has moved out of reach
    // since the client saw it is refused.
    const Value rival = challengersOf(role)[call.arg(0).asText()];
    require(!rival.isNone(), kTextNotAllowed);
    role.useToday(Day::arenaChallenges, call.tables().setting("ArenaChallengeNum").asInt());

    // The new rest is stored while the old one is read for the price. A challenge at 1000 rests
    // until 1300; another at 1100 costs diamonds, unless the VIP row waives it, and rests until
    // 1400.
    const double restsUntil = std::exchange(role.state("arenaCoolTime"), call.now() + kCooldownSeconds).asNumber();
    if (restsUntil > call.now() && role.vipRow()["ArenaNoCd"].asInt() == 0) {
        role.pay(Currency::diamonds, call.tables().setting("ArenaCoolTimeMoney").asNumber());
    }

    const Wave wave = fightRole(role, Role(call, rival["Rid"].asInt()));
    if (wave.isWon) {
        role.countToday(Day::arenaWins);
        // Places change only when the winner stood below: from 12, beating place 7 puts the rival
        // on 12. Beating somebody further down counts as a win but moves nobody.
        if (rival["Ranking"].asInt() < placeOf(role)) swapPlaces(call, placeOf(role), rival["Ranking"].asInt());
    }
    return wave.reply;
}

Value buyTry(Call& call) {
    Role role(call);
    role.pay(Currency::diamonds, call.tables().setting("ArenaChallengeMoney").asNumber());
    // A bought try takes one off today's count of challenges and leaves the daily limit as it is.
    role.countToday(Day::arenaChallenges, -1);
    return {};
}

Value getLeaderboard(Call& call) {
    // The client's type, counted from 1, picks the field to sort by.
    constexpr std::string_view kOrderedBy[] = {"Exp", "Rank", "Combat"};
    const int type = call.arg(0).asInt();
    require(type >= 1 && type <= std::ssize(kOrderedBy), kTextNotAllowed);
    std::vector<int> ids = call.roleIds();
    // Highest first; roles with equal values stay in the order of the id list.
    std::ranges::stable_sort(ids, std::greater{},
                             [&](int id) { return Role(call, id)[kOrderedBy[type - 1]].asNumber(); });
    // Found before the list is cut, so a role beyond the thirtieth place still learns its own.
    const auto ownPlace = std::ranges::find(ids, call.roleId()) - ids.begin() + 1;

    ids.resize(std::min(ids.size(), kLeaderboardLength));
    Value list = Value::list();
    for (const int id : ids) {
        Value profile = Role(call, id).profile();
        profile.set("Id", id);
        list.push(profile);
    }
    return Value::map({{"type", type}, {"top", ownPlace}, {"list", list}});
}

}  // namespace

void addArenaService(Services& services) {
    services.method(Protocol_AMF::getArenaInfo, getArenaInfo);
    services.method(Protocol_AMF::arenaPk, challenge);
    services.method(Protocol_AMF::addChallengeNum, buyTry);
    services.method(Protocol_AMF::ranking, getLeaderboard);
    // The role's place is looked up before the swap begins, which also puts a newcomer on the
    // ladder.
    services.control("arenaPlace", [](Call& call) { swapPlaces(call, placeOf(Role(call)), call.arg(0).asInt()); });
}

}  // namespace devserver
