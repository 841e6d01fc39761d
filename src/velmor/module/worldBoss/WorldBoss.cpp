/*
 * Translates the server's boss reply into the observable state that views read, and works out what
 * the reply does not state: awards by rank, time left in today's window and the attack cooldown.
 * The award table must be loaded before an update, or the award lists come out empty. Between
 * replies, only the inspire bonus is advanced locally.
 */
#include "velmor/module/worldBoss/WorldBoss.h"

#include <algorithm>

#include "velmor/Config.h"
#include "velmor/module/CountedPairs.h"
#include "velmor/module/staticData/CoefObj.h"
#include "velmor/module/staticData/EveryDayAcListObj.h"

namespace velmor::model {
namespace {

constexpr double kCooldownSeconds = 60;
constexpr double kMillisecondsAMinute = 60000;

// Splits a time written as hours and minutes in one number: 1930 gives 19 * 60 + 30 = 1170.
int minutesOf(int dayTime) {
    return dayTime / 100 * 60 + dayTime % 100;
}

}  // namespace

void WorldBoss::reset(std::string_view table, const Definitions& definitions) {
    awards_.clear();
    const auto add = [&](const Ref<WorldBossAwardObj>& award) {
        award->ItemList = getCountedItems(award->Item, definitions);
        award->CardList = getCountedCards(award->Card, definitions);
        // A later row with the same rank replaces the earlier one.
        awards_[award->BaseId] = award;
    };
    createObjectListCallBack<WorldBossAwardObj>(table, add, BadRow::Skip);
}

// Puts the cards before the items. A rank without a row, such as 0 for an unranked player,
// normally yields an empty list.
std::vector<CountItem> WorldBoss::awardOf(int rank) const {
    const Ref<WorldBossAwardObj> row = lookUp(awards_, rank);
    if (!row) return {};
    std::vector<CountItem> award = row->CardList;
    award.insert(award.end(), row->ItemList.begin(), row->ItemList.end());
    return award;
}

void WorldBoss::update(const Value& reply, double serverTime, const EveryDayAcListObj& eventRow) {
    const Value& mine = reply["topData"];
    // Empties the ranking with an announcement; the filled one is stored silently further down.
    // The camps therefore have to be updated after the ranking, as their change is the sign that
    // it is complete.
    state_->rankList.replace({});
    state_->myRank = mine["Top"].asInt();
    state_->myHarm = mine["Harm"].asNumber();
    state_->myAward.replace(awardOf(state_->myRank));
    state_->inspire = mine["Inspire"].asInt();
    state_->bossCruHP = reply["bossInfo"][1].asInt();
    state_->bossMaxHP = reply["bossInfo"][0].asInt();
    state_->lastKillName = reply["killInfo"]["Name"].asText();
    // The last kill has its own key in the same table as the ranks.
    state_->lastKillAward.replace(awardOf(WorldBossAwardObj::kLastKill));
    updateWindow(serverTime, eventRow);
    updateCooldown(serverTime, mine["Time"].asInt());
    updateRanking(reply["topList"]);
    updateCamps(reply["campInfo"]);
}

/// Unlike for the game clock, a window's last minute does not count here.
void WorldBoss::updateWindow(double serverTime, const EveryDayAcListObj& eventRow) {
    const DayTime now = DayTime::at(serverTime);
    const std::vector<DayWindow> windows = eventRow.windowsOn(now.weekday);
    // On a day without windows, the state keeps its earlier values.
    if (windows.empty()) return;
    const auto running = std::ranges::find_if(
        windows, [&](const DayWindow& window) { return window.begin <= now.time && now.time < window.end; });
    const bool isOver = running == windows.end();
    state_->finish = isOver;
    // At 2045 in a window that ends at 2100, 1260 - 1245 = 15 minutes are left, or 900000
    // milliseconds.
    state_->lastTime = isOver ? 0 : (minutesOf(running->end) - minutesOf(now.time)) * kMillisecondsAMinute;
}

// Server times are in seconds, the fight's length in milliseconds. An attack 20 seconds ago with a
// fight of 15000 leaves 40000 + 15000 = 55000. No attack, or one not yet in the past by the
// server's time, gives 0.
void WorldBoss::updateCooldown(double serverTime, int lastAttack) {
    const double waited = serverTime - lastAttack;
    const bool hasAttacked = lastAttack != 0 && waited > 0;
    state_->cdTime = hasAttacked ? std::max(0.0, (kCooldownSeconds - waited) * 1000 + combatTime_) : 0;
}

void WorldBoss::updateRanking(const Value& topList) {
    Rows<WorldBossRoleObj> ranking;
    for (const Value& entry : topList.items()) {
        const auto& row = ranking.emplace_back(make<WorldBossRoleObj>());
        // The rank is the position in the reply, from 1, because the row has already been added
        // when the size is read.
        row->rank = static_cast<int>(ranking.size());
        row->name = entry["Name"].asText();
        row->camp = entry["Camp"].asInt();
        row->harm = entry["Harm"].asNumber();
        row->awardList = awardOf(row->rank);
    }
    state_->rankList.store(std::move(ranking));
}

void WorldBoss::updateCamps(const Value& campInfo) {
    for (const Value& camp : campInfo.items()) {
        if (camp["Camp"] == 1) {
            state_->camp_1_count = camp["Num"].asInt();
            state_->camp_1_harm = camp["Harm"].asInt();
        } else if (camp["Camp"] == 2) {
            state_->camp_2_count = camp["Num"].asInt();
            state_->camp_2_harm = camp["Harm"].asInt();
        }
    }
}

void WorldBoss::inspire(std::string_view currency) {
    if (currency != "Gold" && currency != "Money") return;
    const Ref<CoefObj> rule = Config::getCoefConfig("WorldBoss_" + std::string(currency) + "Inspire");
    // Param3 is the step and Param4 the cap: a bonus of 95 with a step of 10 and a cap of 100 ends
    // at 100.
    if (rule) state_->inspire = std::min(toInt(static_cast<double>(state_->inspire) + rule->Param3), rule->Param4);
}

}  // namespace velmor::model
