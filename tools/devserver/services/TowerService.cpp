// The tower, and the sweeps of tower and campaign levels. Control line:
//
//     tower MAX [NOW...]   sets the highest tower id ever cleared, and how far floors are cleared now, each by a tower
//     id
#include <algorithm>

#include "devserver/Services.h"
#include "devserver/fight/Fight.h"
#include "devserver/fight/Spoils.h"
#include "devserver/role/Cards.h"
#include "devserver/role/Passes.h"
#include "devserver/role/Quests.h"

namespace devserver {
namespace {

constexpr int kTextFloorClosed = 34801;
constexpr int kFloors = 8;
// Tower ids run on from floor to floor: 1 to 50 are floor 1, 51 to 100 are floor 2. floorOf and
// nextLevel both rest on this.
constexpr int kLevelsAFloor = 50;
// A veteran starts at 57 on floor 2 and at 46 on floor 1, with the later floors still at 0.
constexpr int kVeteranRecord = 57;
constexpr int kVeteranFirstFloor = 46;

// The id is made zero-based before the division, so that 50 stays on floor 1 and 51 opens floor 2.
int floorOf(int id) {
    return (id - 1) / kLevelsAFloor + 1;
}

std::string floorKey(int floor) {
    return "NowId" + std::to_string(floor);
}

/// A reply's `towerInfo`.
Value& progressOf(const Role& role) {
    // The state is filled in at first use, so code here should reach it through this function and
    // can then count on MaxId and a NowId for each of the floors.
    Value& progress = role.state("tower");
    if (progress.isNone()) {
        progress.set("MaxId", 0);
        for (int floor = 1; floor <= kFloors; ++floor) progress.set(floorKey(floor), 0);
    }
    return progress;
}

// Sets the floor's position even if that is lower than before, while MaxId can only grow.
void standOn(const Role& role, int id) {
    Value& progress = progressOf(role);
    progress.set(floorKey(floorOf(id)), id);
    progress.set("MaxId", std::max(progress["MaxId"].asInt(), id));
}

void startTower(Role& role) {
    if (role.kind() != Role::Kind::veteran) return;
    standOn(role, kVeteranFirstFloor);
    standOn(role, kVeteranRecord);
}

/// The row of a level that is the next of its floor, and at most `highestId`.
const Value& nextLevel(const Role& role, int id, int highestId) {
    const Value& level = role.call().tables()["tower"].find(id);
    require(!level.isNone(), kTextNotAllowed);
    require(id <= highestId, kTextFloorClosed);
    const int floor = floorOf(id);
    // A floor at 0 counts as standing just below its first level. On floor 2, 0 gives 50 and so
    // allows only 51, and 57 allows only 58.
    const int last = std::max(progressOf(role)[floorKey(floor)].asInt(), (floor - 1) * kLevelsAFloor);
    require(id == last + 1, kTextNotAllowed);
    require(role.level() >= level["Level"].asInt(), kTextLevelTooLow);
    return level;
}

// Fights and sweeps both end here, so a swept tower level advances the quests for tower wins too.
void climb(const Role& role, int id) {
    standOn(role, id);
    advanceQuests(role, Deed::towerWin);
}

Value towerInfo(Call& call) {
    const Role role(call);
    role.requireLevel("Tower_Level");
    return Value::map({{"towerInfo", progressOf(role)}});
}

/// A defeat takes a life. Without one left, each fight costs diamonds.
Value fightTower(Call& call) {
    Role role(call);
    const int id = call.arg(0).asInt();
    // One above the record is allowed, since a fight may break new ground; sweep passes the record
    // itself.
    const Value& level = nextLevel(role, id, progressOf(role)["MaxId"].asInt() + 1);
    if (role.usedToday(Day::towerLives) >= call.tables().coef("Tower_LifeNum")["Param1"].asInt()) {
        role.pay(Currency::diamonds, call.tables().coef("Tower_BuyReviveTimes")["Param1"].asNumber());
    }
    // Stamina is paid before the outcome is known, so a defeat costs it as well.
    role.pay(Currency::stamina, level["Stamina"].asNumber());
    const Wave wave = fightLevel(role, level);
    if (wave.isCleared) {
        climb(role, id);
    } else {
        role.countToday(Day::towerLives);
    }
    return wave.reply;
}

// Puts a floor back to its start but leaves MaxId alone, which is what lets sweep go through the
// cleared levels again. A floor that already stands at 0 is refused.
Value resetFloor(Call& call) {
    Role role(call);
    const int floor = call.arg(0).asInt();
    require(progressOf(role)[floorKey(floor)].asInt() > 0, kTextNotAllowed);
    const Value& rule = call.tables().coef("Tower_ResetNum");
    // The day's limit is Param1 plus the VIP row's TowerNum, while Param2 is the number of resets
    // without a fee.
    role.useToday(Day::towerResets, rule["Param1"].asInt() + role.vipRow()["TowerNum"].asInt());
    // Read after useToday, hence > here where fightTower, which counts after its check, has >=.
    // With Param2 at 1, a count of 1 is free and a count of 2 pays the floor's own price.
    if (role.usedToday(Day::towerResets) > rule["Param2"].asInt()) {
        role.pay(Currency::diamonds,
                 call.tables().coef("Tower_ResetMoney" + std::to_string(floor))["Param1"].asNumber());
    }
    progressOf(role).set(floorKey(floor), 0);
    return towerInfo(call);
}

/// The costs and the gains of a level's fight, without the fight.
Value collect(Role role, const Value& level) {
    // The level and card room requirements come before the stamina is paid and before anything is
    // granted.
    role.requireLevel("Wipeout_Level");
    Cards(role).requireRoom();
    role.pay(Currency::stamina, level["Stamina"].asNumber());
    for (const Team& monsters : wavesOf(role.call().tables(), level)) grantDrops(role, monsters);
    Value reply;
    grantLevelAward(role, level, reply);
    return reply;
}

Value sweep(Call& call) {
    const Role role(call);
    const int id = call.arg(0).asInt();
    const bool isTower = call.arg(1).isTrue();
    Value reply;
    if (isTower) {
        // nextLevel runs before collect, as its argument, so a level out of turn is refused before
        // it costs anything. climb must follow, or the same level could be swept again and again.
        reply = collect(role, nextLevel(role, id, progressOf(role)["MaxId"].asInt()));
        climb(role, id);
    } else {
        const Value& level = call.tables()["barrier"].find(id);
        // A campaign level can be swept only at normal difficulty and after at least one clear.
        require(level["Difficulty"] == kNormalLevel && clearsOf(role, id) > 0, kTextNotAllowed);
        reply = collect(role, level);
        countClear(role, id);
        reply.set("barrierId", id);
    }
    // Set for both kinds of sweep, with 0 standing for a campaign level; barrierId is there only
    // for the campaign.
    reply.set("tower", isTower ? id : 0);
    return reply;
}

void setProgress(Call& call) {
    const Role role(call);
    // Emptying the state makes progressOf build it afresh, so floors that the line doesn't name go
    // back to 0.
    role.state("tower") = {};
    progressOf(role).set("MaxId", call.arg(0).asInt());
    // A NOW above MAX raises MaxId through standOn. "tower 60 46 57" gives MaxId 60, floor 1 at 46
    // and floor 2 at 57.
    for (int index = 1; !call.arg(index).isNone(); ++index) standOn(role, call.arg(index).asInt());
}

}  // namespace

void addTowerService(Services& services) {
    services.newRole(startTower);
    services.method(Protocol_AMF::getTowerInfo, towerInfo);
    services.method(Protocol_AMF::pkTower, fightTower);
    services.method(Protocol_AMF::resetTower, resetFloor);
    services.method(Protocol_AMF::sweep, sweep);
    services.control("tower", setProgress);
}

}  // namespace devserver
