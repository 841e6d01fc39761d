/*
 * Turns the raw replies of the player-versus-player methods and the leaderboards into typed
 * states, which the reply table then announces under the method's topic. Server timestamps become
 * seconds relative to the game clock, which must therefore be set from the same reply before a row
 * runs. Role records are made through the role model, and award rates come from the static tables.
 * Some rows also write the player's own rankings or send a further notification. Rows that need
 * the player are wrapped by `withPlayer`.
 */
#include "velmor/command/pvp/PvpReplies.h"

#include <algorithm>

#include "platform/mvc/Notifier.h"
#include "velmor/Config.h"
#include "velmor/command/enter/Gates.h"
#include "velmor/command/net/ReplyTable.h"
#include "velmor/events/PvpEvent.h"
#include "velmor/module/barrier/Barrier.h"
#include "velmor/module/gameTime/GameTimer.h"
#include "velmor/module/role/Role.h"
#include "velmor/module/role/RoleObj.h"
#include "velmor/module/staticData/DomainObj.h"
#include "velmor/module/staticData/RaceObj.h"
#include "velmor/module/staticData/StaticData.h"
#include "velmor/module/user/DayObj.h"

namespace velmor {
namespace {

using model::RoleObj;

constexpr int kOpponentPlayer = 1;
constexpr int kOpponentStage = 2;

const model::StaticData& staticData() {
    return Notifier::proxy<model::StaticData>();
}

Ref<RoleObj> roleOf(int rid, const Value& fields) {
    return Notifier::proxy<model::Role>().createRoleObj(rid, fields);
}

double serverTime() {
    return Notifier::proxy<model::GameTimer>().serverTime();
}

// Never negative: at server time 130 a target of 160 gives 30, and a target of 100 gives 0.
int secondsUntil(double time) {
    return toInt(std::max(0.0, time - serverTime()));
}

int secondsSinceCollection(const Value& info) {
    const int collectedAt = info["Time2"].asInt();
    // A `Time2` of 0 holds no timestamp; without this case the whole server clock would count as
    // elapsed time.
    return collectedAt == 0 ? 0 : toInt(serverTime() - collectedAt);
}

// Brings together the honour already counted by the server, the seconds since the last collection
// and the rate. The sum is left to the receiver of the state.
model::UncollectedHonour uncollectedOf(const Value& info, int rate) {
    return {.initHonour = info["Honour"].asInt(), .getTime = secondsSinceCollection(info), .honour = rate};
}

std::vector<int> roomRates(int level) {
    const auto rates = staticData().getArenaHonQuaConfig(level);
    // A level without a table row gives an empty list, which `getAbattoirData` turns into a rate
    // of 0.
    return rates ? std::vector(rates->begin(), rates->end()) : std::vector<int>{};
}

model::ArenaState getArenaData(RoleObj& player, const Value& reply) {
    const Value& info = reply["challengeInfo"];
    model::ArenaState arena{.Ranking = info["Ranking"].asInt(),
                            .CoolTime = secondsUntil(info["CoolTime"].asInt()) * player.ArenaNOCD,
                            .challengeRecord = reply["challengeRecord"]};
    // The list is keyed by role id in text form, so the id is parsed from the key and not read
    // from the fields.
    for (const auto& [rid, fields] : reply["challengeList"].entries()) {
        arena.challengeList.push_back(roleOf(parseInt(rid), fields));
    }
    // The award is a base plus a growth per level: a base of 100 and a growth of 2.5 give 125 at
    // level 10. When the lookup finds no award, both figures keep their defaults.
    if (const auto award = model::lookUp(staticData().getRaceDict(), arena.Ranking)) {
        const double level = player.Level;
        arena.awardGold = toInt(award->BaseGold + level * award->GrowGold);
        arena.awardHonour = toInt(award->BaseHonour + level * award->GrowHonour);
    }
    // The player record gets the new ranking too, so that it agrees with the announced state.
    player.Ranking = arena.Ranking;
    return arena;
}

model::PancratiumState getAbattoirData(RoleObj& player, const Value& reply) {
    const Value& info = reply["abattoirInfo"];
    const int room = info["Room"].asInt();
    // A room keeps paying the rate of the level at which it was taken.
    const std::vector<int> rates = roomRates(info["Level"].asInt());
    // Rooms count from 1 and the rates from 0, so room 3 reads `rates[2]`. Room 0, or a room
    // beyond the list, earns nothing.
    const int rate = room >= 1 && room <= std::ssize(rates) ? rates[room - 1] : 0;
    const double holdTime = Config::getGameConfig("AbattoirCoolTime");
    // A room taken at 1000 with a hold time of 3600 ends at 4600, so at server time 4000 there are
    // 600 seconds left. `honourList`, unlike the rate above, follows the player's present level.
    return {.room = room,
            .lastTime = secondsUntil(holdTime + info["Time1"].asInt()),
            .honourList = roomRates(player.Level),
            .uncollected = uncollectedOf(info, rate)};
}

model::PancratiumState leaveAbattoir(RoleObj& player, const Value& reply) {
    const auto state = getAbattoirData(player, reply);
    // Sent from inside the row, so listeners hear of the exit before the reply itself is announced
    // with the same state.
    Notifier::send(PANCRATIUM_EXIT, state);
    return state;
}

model::DomainState getDomainInfo(const Value& reply) {
    const Value& info = reply["domainInfo"];
    // `lastTime` counts up from `Time1` here, whereas in the abattoir state it counts down to the
    // end.
    model::DomainState domain{.top = info["Top"].asInt(), .lastTime = toInt(serverTime() - info["Time1"].asInt())};
    // A `top` of 0 means that no domain is held, so the table is not asked; the rate is then 0, as
    // it is for a domain that the table lacks.
    const auto held = domain.top == 0 ? nullptr : staticData().getDomainConfig(domain.top);
    domain.uncollected = uncollectedOf(info, held ? held->Honour : 0);
    for (int seat = 1; seat <= model::DomainState::kSeatCount; ++seat) {
        const Value& holder = reply["domainList"][seat];
        const int rid = holder["Rid"].asInt();
        // An empty seat is kept with a null role, so the list has `kSeatCount` entries and each
        // stays at its own seat number.
        domain.roleList.push_back({seat, rid == 0 ? nullptr : roleOf(rid, holder)});
    }
    return domain;
}

/// Null for an unknown type, and for a stage that the table lacks.
Ref<model::Opponent> opponentOf(const Value& entry) {
    // The type decides what the id refers to: a role for a player, a level of the barrier model
    // for a stage.
    const int id = entry["Id"].asInt();
    model::Opponent opponent{.isBeaten = entry["Challenge"].asInt() != 0};
    if (entry["Type"] == kOpponentPlayer) opponent.role = roleOf(id, entry);
    if (entry["Type"] == kOpponentStage) opponent.stage = Notifier::proxy<model::Barrier>().getLevelObj(id);
    return opponent.role || opponent.stage ? make<model::Opponent>(opponent) : nullptr;
}

model::BattlegroundState getAllwarData(RoleObj& player, const Value& reply) {
    // The counts come from the day counters, which the player record must already have when this
    // reply arrives.
    const int kills = player.dayObj->battlegroundkillCount;
    const int counterattacks = player.dayObj->battlegroundCounterattackCount;
    model::BattlegroundState war{
        .awardGold = staticData().getBattlegroundAwardGold(player.Level, kills, counterattacks),
        .awardHonour = staticData().getBattlegroundAwardHonour(kills, counterattacks),
        .camp = {reply["camp"][1].asNumber(), reply["camp"][2].asNumber()}};
    for (const Value& entry : reply["challengeList"].items()) {
        // Entries that yield no opponent are left out, so the list can be shorter than the one in
        // the reply.
        if (const auto opponent = opponentOf(entry)) war.challengeList.push_back(opponent);
    }
    return war;
}

// The fields lie at the top of this reply and not in an info section. It brings no rate, so the
// receiver gets only the honour and the elapsed time.
model::HonourUpdate getUpdateHonour(const Value& reply) {
    return {.honour = reply["Honour"].asInt(), .getTime = secondsSinceCollection(reply)};
}

model::RankingList getRanking(RoleObj& player, const Value& reply) {
    model::RankingList ranking{.type = static_cast<model::RankingType>(reply["type"].asInt()),
                               .top = reply["top"].asInt()};
    for (const Value& entry : reply["list"].items()) ranking.list.push_back(roleOf(entry["Id"].asInt(), entry));
    // The player's own place goes into the field of the ranking's type. A number that matches no
    // type changes no field, but the list is still returned.
    switch (ranking.type) {
        case model::RankingType::level: player.LevelRanking = ranking.top; break;
        case model::RankingType::rank: player.RankRanking = ranking.top; break;
        case model::RankingType::combat: player.AttackRanking = ranking.top; break;
    }
    return ranking;
}

/// A reply that comes after the logout is passed over.
template <class Body>
auto withPlayer(Body (*reshape)(RoleObj&, const Value&)) {
    // The player is looked up when the reply arrives and not when the row is added, as the rows
    // are made without any player.
    return [reshape](const Value& reply) -> std::optional<Body> {
        const auto player = playerRole();
        return player ? std::optional(reshape(*player, reply)) : std::nullopt;
    };
}

}  // namespace

// Call it once per table, since a second row for a method is not accepted. The domain and honour
// rows go in unwrapped because they do not use the player record.
void addPvpReplies(ReplyTable& replies) {
    replies.reshape(ARENA_INFO, withPlayer(getArenaData));
    replies.reshape(ABATTOIR_INFO, withPlayer(getAbattoirData));
    replies.reshape(ABATTOIR_LEFT, withPlayer(leaveAbattoir));
    replies.reshape(DOMAIN_INFO, getDomainInfo);
    replies.reshape(ALLWAR_INFO, withPlayer(getAllwarData));
    replies.reshape(HONOUR_COLLECTED, getUpdateHonour);
    replies.reshape(RANKING_LIST, withPlayer(getRanking));
}

}  // namespace velmor
