// Campaign fights, duels with other roles and their replays, and what may be done between two waves. Control lines:
//
//     duel ROLE                  lets that role attack the caller's, which stores a fight to replay
//     team SEAT CARD LEVEL ...   makes a team of new cards, which the client learns at its next login
//     melee ROLE LEVEL CARD...   stores a fight with that role in which each side has these cards, up to nine

#include <algorithm>

#include "devserver/Services.h"
#include "devserver/fight/Fight.h"
#include "devserver/fight/Spoils.h"
#include "devserver/role/Cards.h"
#include "devserver/role/Passes.h"

namespace devserver {
namespace {

constexpr int kTextFightForgotten = 32001;
constexpr int kEliteTries = 2;

/// What the client may send in the middle of a fight, besides the request for the next wave.
constexpr std::string_view kSentDuringFights[] = {Protocol_AMF::formationChange, Protocol_AMF::resurrection,
                                                  Protocol_AMF::GetMoney, Protocol_AMF::flashError,
                                                  Protocol_AMF::setGuide};

/// A request for the next wave looks like one for the first, so any other call shows that the player has left.
void forgetAbandonedFight(Call& call) {
    if (!call.isSignedIn() || std::ranges::count(kSentDuringFights, call.method()) > 0) return;
    const Role role(call);
    if (keptFight::method(role) != call.method()) keptFight::abandon(role);
}

/// The levels of a stage open one after the other, and a normal stage with the player's level.
void requireOpen(const Role& role, const Value& level) {
    const bool isNormal = level["Difficulty"] == kNormalLevel;
    require(isNormal || level["Difficulty"] == kEliteLevel, kTextNotAllowed);
    const auto& levels = role.call().tables()["barrier"].rows();
    auto row = std::ranges::find(levels, level["InstanceId"], [](const Value& other) { return other["InstanceId"]; });
    require(!isNormal || role.level() >= (*row)["Level"].asInt(), kTextLevelTooLow);
    for (; (*row)["BaseId"] != level["BaseId"]; ++row)
        require(clearsOf(role, (*row)["BaseId"].asInt()) > 0, kTextNotAllowed);
}

void useEliteTry(const Role& role, const Value& level) {
    Value& fights = role.eliteFightsToday().edit(level["BaseId"].asText());
    require(fights.asInt() < kEliteTries, kTextNoMoreToday);
    fights = fights.asInt() + 1;
}

Value fightCampaignLevel(Call& call) {
    Role role(call);
    const Value& level = call.tables()["barrier"].find(call.arg(0));
    Wave wave = fightLevel(role, level, {call.arg(1).asInt(), call.arg(2).asInt()});
    if (wave.isFirst) {
        requireOpen(role, level);
        if (level["Difficulty"] == kEliteLevel) useEliteTry(role, level);
        role.pay(Currency::stamina, level["Stamina"].asNumber());
    }
    if (wave.isCleared) {
        countClear(role, level["BaseId"].asInt());
        wave.reply.set("box", grantBox(role, wavesOf(call.tables(), level).back(), level["GoldNum"].asInt()));
    }
    return wave.reply;
}

Value duel(Call& call) {
    require(call.arg(0) != call.roleId(), kTextNotAllowed);
    return fightRole(Role(call), Role(call, call.arg(0).asInt())).reply;
}

Value replay(Call& call) {
    for (const Value& fight : storedFights(Role(call))) {
        if (fight["id"] == call.arg(0)) return fight["reply"];
    }
    refuse(kTextFightForgotten);
}

Value swapSeats(Call& call) {
    const Role role(call);
    const int first = call.arg(0).asInt();
    const int second = call.arg(1).asInt();
    require(std::min(first, second) >= 1 && std::max(first, second) <= kSeatsASide && first != second, kTextNotAllowed);
    Value team;
    for (const auto& [position, id] : Cards(role).team().entries()) {
        const int seat = platform::parseInt(position);
        team.set(std::to_string(seat == first || seat == second ? first + second - seat : seat), id);
    }
    Cards(role).setTeam(team);
    keptFight::swapSeats(role, first, second);
    return Value::map({{"position1", first}, {"position2", second}});
}

Value revive(Call& call) {
    return Value::map({{"position", keptFight::revive(Role(call), call.arg(0), call.arg(1), call.arg(2).asInt())}});
}

void fieldNewTeam(Call& call) {
    Cards cards{Role(call)};
    Value team;
    for (int i = 0; !call.arg(i).isNone(); i += 3)
        team.set(call.arg(i).asText(), cards.add(call.arg(i + 1), call.arg(i + 2).asInt()));
    cards.setTeam(team);
}

void storeMelee(Call& call) {
    Team side;
    for (int seat = 1; seat <= kSeatsASide && !call.arg(seat + 1).isNone(); ++seat) {
        side.push_back(monsterOf(call.tables(), call.arg(seat + 1), call.arg(1).asInt(), seat));
    }
    storeFight(Role(call), Role(call, call.arg(0).asInt()), fightTeams(call, side, side));
}

}  // namespace

void addFightService(Services& services) {
    services.beforeEach(forgetAbandonedFight);
    services.after(Protocol_AMF::roleLogin, [](Call& call, Value&) { keptFight::abandon(Role(call)); });
    services.method(Protocol_AMF::pve, fightCampaignLevel);
    services.method(Protocol_AMF::pkFriend, duel);
    services.method(Protocol_AMF::viewCombatRec, replay);
    services.method(Protocol_AMF::formationChange, swapSeats);
    services.method(Protocol_AMF::resurrection, revive);

    services.control("team", fieldNewTeam);
    services.control("melee", storeMelee);
    services.control("duel", [](Call& call) { fightRole(Role(call, call.arg(0).asInt()), Role(call)); });
}

}  // namespace devserver
