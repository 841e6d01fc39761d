/*
 * Turns each route that begins a fight into one call of takeFightRoad, and shows the result once a
 * fight is over. A campaign, treasure or tower fight first looks up its level and asks its gates;
 * duels, replays and the world boss use fixed ids instead. What they hand over is the first
 * request and an opening function, which makes a CombatSetup from the reply and passes it to
 * retCombat. That function runs only after loading, so it captures what it needs by value.
 */
#include "velmor/command/combat/FightRoutes.h"

#include "core/text/Langage.h"
#include "velmor/CheckCardProperty.h"
#include "velmor/Config.h"
#include "velmor/GameConfig.h"
#include "velmor/command/combat/FightRoad.h"
#include "velmor/command/enter/Gates.h"
#include "velmor/command/enter/RouteTable.h"
#include "velmor/events/AlertEvent.h"
#include "velmor/events/NotificationEvent.h"
#include "velmor/events/TowerEvent.h"
#include "velmor/mediator/ScreenRegistry.h"
#include "velmor/module/barrier/Barrier.h"
#include "velmor/module/cardList/CardList.h"
#include "velmor/module/combat/Combat.h"
#include "velmor/module/item/ItemObj.h"
#include "velmor/module/role/RoleObj.h"
#include "velmor/module/share/ShareList.h"
#include "velmor/module/tower/Tower.h"
#include "velmor/ui/combat/CombatResult.h"

namespace velmor {
namespace {

using model::LevelObj;

constexpr int kTextNoEliteTries = 3453;
constexpr int kWorldBossId = 1025;  // as combat id and as map id

// The result can be null, and the callers here test it before they use it. The same holds for
// towerLevel.
Ref<LevelObj> campaignLevel(int id) {
    return Notifier::proxy<model::Barrier>().getLevelObj(id);
}

Ref<model::TowerObj> towerLevel(int id) {
    return model::lookUp(Notifier::proxy<model::Tower>().getTowerList(), id);
}

// The gates. One that is not passed has said why.

bool hasRoomForCards() {
    if (!Notifier::proxy<model::CardList>().isFull()) return true;
    showAlert({AlertEvent::CARDLIST_FULL});
    return false;
}

// The check answers true when the stamina falls short, hence the negation.
bool hasStamina(int cost) {
    return !CheckCardProperty::stamina(playerRole()->Stamina->Num, cost);
}

bool hasTriesLeft(const LevelObj& level) {
    // Only an elite level counts its tries: unlocked with a surplusCount of 0 it stops here with
    // the tip, with 1 it passes.
    if (level.Difficulty != LevelObj::kElite || level.IsLock || level.surplusCount > 0) return true;
    showTip(tr(kTextNoEliteTries));
    return false;
}

// For routes that stop at a gate: takeFightRoad, which otherwise sees the popup out, is then never
// reached.
void endBusyPopup() {
    Notifier::send(NET_LOADING_REMOVE_VIEW);
}

/// The reply names the level that is fought; one that the table lacks is taken to be the one asked for.
template <class Level>
CombatSetup levelSetup(CombatType type, const Ref<Level>& named, const Level& asked, NextWaveRequest next) {
    // A reference is enough, because both levels outlive the call and the setup copies what it
    // needs.
    const Level& level = named ? *named : asked;
    return {type, level.BaseId, level.MapId, level.waveCount(), std::move(next)};
}

// The first request uses the protocol of next but carries its own arguments, so the two may send
// different data. The map loaded is that of the level asked for, while the setup follows the level
// that the reply names.
void fightLevel(const Ref<LevelObj>& level, Value::List args, const NextWaveRequest& next) {
    const auto open = [level, next](const Value& reply) {
        retCombat(levelSetup(CombatType::PVE, campaignLevel(reply["barrier"].asInt()), *level, next), reply);
    };
    takeFightRoad(
        {.mapId = level->MapId, .protocol = std::string(next.protocol), .data = std::move(args), .open = open});
}

void fightCampaignLevel(std::string_view protocol, const route::PkBarrier& fight) {
    const auto level = campaignLevel(fight.barrier_id);
    // The null test must come first, as the later gates read the level. The first gate that fails
    // ends the chain, so the player gets one message and not several.
    if (!level || !hasRoomForCards() || !hasTriesLeft(*level) || !hasStamina(level->Stamina)) return;
    fightLevel(level, {fight.barrier_id, fight.friendId, fight.friendPosition}, {protocol});
}

// Unlike a campaign fight, this asks nothing about tries and takes the popup down when a gate
// fails. The first request sends the level id and ctype, the request for further waves ctype
// alone.
void enterTreasure(const route::PkTreasure& fight) {
    const auto level = campaignLevel(fight.barrier_id);
    if (!level || !hasRoomForCards() || !hasStamina(level->Stamina)) return endBusyPopup();
    fightLevel(level, {fight.barrier_id, fight.ctype}, {Protocol_AMF::allwarPk, {fight.ctype}});
}

// A duel has no level behind it, so one constant serves as combat id and as map id.
CombatSetup duelSetup(bool isReplay = false) {
    return {.type = CombatType::PVP, .id = GameConfig::PVPID, .map_id = GameConfig::PVPID, .isPlayCombatRec = isReplay};
}

// Asks no gate itself: enterPvp does so before it calls, and a fight with a friend starts without
// one.
void fightPlayer(std::string_view protocol, Value::List args) {
    takeFightRoad({.mapId = GameConfig::PVPID,
                   .protocol = std::string(protocol),
                   .data = std::move(args),
                   .open = [](const Value& reply) { retCombat(duelSetup(), reply); }});
}

// The route's type is itself the protocol of the first request, so with an empty one there is
// nothing to send.
void enterPvp(const route::Pvp& fight) {
    if (fight.type.empty()) return;
    const bool costsStamina = fight.type == Protocol_AMF::allwarPk;
    // The cost is looked up and checked for allwarPk alone; other duels need only room for cards.
    if (!hasRoomForCards() || (costsStamina && !hasStamina(Config::getGameConfig("War_Stamina"))))
        return endBusyPopup();
    Value::List args{fight.id};
    // With id 7 and ctype 2 the request carries 7 and 2; without a ctype it carries just 7.
    if (fight.ctype) args.emplace_back(*fight.ctype);
    fightPlayer(fight.type, std::move(args));
}

void enterTower(int levelId) {
    const auto level = towerLevel(levelId);
    if (!level || !hasRoomForCards()) return endBusyPopup();
    const auto open = [level](const Value& reply) {
        const auto setup =
            levelSetup(CombatType::TOWER, towerLevel(reply["barrier"].asInt()), *level, {Protocol_AMF::pkTower});
        // The fight opens only when the receiver of TOWER_MOVE_LEVEL calls back. Setup and reply
        // are copied into the callback, because this function may have returned by then.
        Notifier::send(TOWER_MOVE_LEVEL, detached([setup, reply] { retCombat(setup, reply); }));
    };
    takeFightRoad({.mapId = level->MapId,
                   .protocol = std::string(Protocol_AMF::pkTower),
                   .data = {levelId},
                   .holdsGainsBack = true,
                   .open = open});
}

// The boss id goes into the request only; the fight and its map use kWorldBossId whichever boss is
// asked for.
void enterWorldBoss(int bossId) {
    const auto open = [](const Value& reply) { retCombat({CombatType::WORLDBOSS, kWorldBossId, kWorldBossId}, reply); };
    takeFightRoad({.mapId = kWorldBossId,
                   .protocol = std::string(Protocol_AMF::worldBossPK),
                   .data = {bossId},
                   .holdsGainsBack = true,
                   .open = open});
}

void enterReplay(int fightId) {
    const auto open = [](const Value& reply) {
        retCombat(duelSetup(true), reply);
        // LeaveCombatCommand sends these in order, so the hall opens first and the record list
        // after it.
        CombatCallback::data = {routeTo(EnterType::HALL), routeTo(EnterType::COMBAT_RECORD_LIST)};
    };
    takeFightRoad({.mapId = GameConfig::PVPID,
                   .protocol = std::string(Protocol_AMF::viewCombatRec),
                   .data = {fightId},
                   .holdsGainsBack = true,
                   .open = open});
}

void enterResult(const Ref<route::CombatResult>& result) {
    if (!result) return;
    const auto& combat = Notifier::proxy<model::Combat>();
    // A combat id that names no campaign level costs nothing here. A level with a Stamina of 6
    // sends -6, since the notification takes a change and not a new total.
    if (const auto level = campaignLevel(combat.id()); level && level->Stamina > 0) {
        Notifier::send(ROLE_UPDATE_STAMINA, -level->Stamina);
    }
    createMediator(MediatorEvent::CombatResultMediator,
                   {.winTeam = result->winTeam,
                    .spoils = result->spoils,
                    .awardExp = combat.awardExp(),
                    .awardGold = combat.awardGold(),
                    .isRecordMode = combat.isRecordMode(),
                    .shares = Notifier::proxy<model::ShareList>().getShareObjList()});
}

}  // namespace

void addFightRoutes(RouteTable& routes) {
    routes.add(EnterType::PKBARRIER,
               [](const route::PkBarrier& fight) { fightCampaignLevel(Protocol_AMF::pve, fight); });
    // The bare level id fills only the first field of PkBarrier; the others keep their defaults.
    routes.add(EnterType::PKBOSSINTRUSION,
               [](int levelId) { fightCampaignLevel(Protocol_AMF::bossIntrusion, {levelId}); });
    routes.add(EnterType::PVP, enterPvp);
    routes.add(EnterType::PKFRIEND, [](int rid) { fightPlayer(Protocol_AMF::pkFriend, {rid}); });
    routes.add(EnterType::PKTREASURE, enterTreasure);
    routes.add(EnterType::PKTOWER, enterTower);
    routes.add(EnterType::PKWORLDBOSS, enterWorldBoss);
    routes.add(EnterType::PLAY_COMBAT_RECORD, enterReplay);
    routes.add(EnterType::COMBAT_RESULT, enterResult);
}

}  // namespace velmor
