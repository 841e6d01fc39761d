/*
 * Turns a role's VIP level into changed limits and keeps them right while the role is logged in.
 * Loading the table links each level to its gifts and its successor. Setting the player records
 * the unraised limits, writes the level's privileges over them and watches the level, the rank and
 * the purchase counts for changes. The table has to be loaded before a player is set, because the
 * limits live in the static data handed over then.
 */
#include "velmor/module/vip/VIP.h"

#include <algorithm>

#include "core/utils/CookieStore.h"
#include "velmor/module/role/RoleObj.h"
#include "velmor/module/staticData/StaticData.h"
#include "velmor/module/user/DayObj.h"

namespace velmor::model {
namespace {

constexpr std::string_view kTreePulls = "GoldTree_Times";
constexpr std::string_view kTowerResets = "Tower_ResetNum";
constexpr std::string_view kCaptainStudies = "CardFreeStudyCount";
constexpr std::string_view kSmithyMakes = "Equipment_Count";
constexpr std::string_view kStaminaPurchases = "Shop_BuyStamina";
constexpr int kPrivilegedMaxSpeed = 3;

}  // namespace

// The dictionary has to stand before the loop, since the search for the next level reads it. A
// gift id of 0 means no gift and leaves the link null.
void VIP::reset(std::string_view table, const Dict<GiftObj>& gifts, StaticData& staticData) {
    staticData_ = &staticData;
    levels_ = createObjectList<VipObj>(table);
    levelDict_ = byBaseId(levels_);
    for (const auto& level : levels_) {
        if (level->FreeGift != 0) level->FreeGiftObj = lookUp(gifts, level->FreeGift);
        if (level->DayGift != 0) level->DayGiftObj = lookUp(gifts, level->DayGift);
        level->nextVipObj = getVipObjByLevel(level->BaseId + 1).get();
    }
}

void VIP::removeAll() {
    if (!player_) return;
    for (Subscription& subscription : watches_) subscription.cancel();
    watches_.clear();
    // A default level has only zero extras, so this writes the recorded limits back. It needs the
    // player, who is therefore dropped last.
    raiseLimits(VipObj{});
    player_->ArenaNOCD = 0;
    player_ = nullptr;
}

void VIP::setPlayerRoleObj(const Ref<RoleObj>& player) {
    removeAll();  // or the limits of an earlier role would pass for the unraised ones
    unraised_ = {.treePulls = coefficient(kTreePulls),
                 .towerResets = coefficient(kTowerResets),
                 .captainStudies = coefficient(kCaptainStudies),
                 .smithyMakes = staticData_->getConfigValue(kSmithyMakes)};
    player_ = player;
    // A level already set on the role is kept. Otherwise it follows from the top-up, and it must
    // exist before the privileges are applied, which dereference it.
    if (!player->vipObj.get()) player->vipObj = getVipObj(player->PayNum);
    applyPrivileges();
    watches_ = {watch(player->vipObj, &VIP::applyPrivileges), watch(player->Rank, &VIP::updateWage),
                watch(player->dayObj->buyObject, &VIP::discountStaminaPurchases)};
}

// Searches from the top down, so the rows must ascend by PayNum. With thresholds 10, 50 and 100, a
// total of 60 skips 100 and stops at 50.
Ref<VipObj> VIP::getVipObj(int payNum) const {
    const auto reached =
        std::find_if(levels_.rbegin(), levels_.rend(), [&](const auto& level) { return level->PayNum <= payNum; });
    if (reached != levels_.rend()) return *reached;
    const auto none = make<VipObj>();
    none->nextVipObj = getVipObjByLevel(1).get();
    return none;
}

Ref<VipObj> VIP::getVipObjByLevel(int level) const {
    if (!levels_.empty() && level > levels_.back()->BaseId) return levels_.back();
    return lookUp(levelDict_, level);
}

// Returns a reference into the shared row, so an assignment to the result changes the limit for
// every reader of that row.
int& VIP::coefficient(std::string_view key) const {
    const Ref<CoefObj> row = staticData_->getCoefObj(key);
    if (!row) throw DataFault("coef.dat has no row " + std::string(key));
    return row->Param1;
}

// Adds to the recorded limits, not to the current ones, so repeated calls do not pile up: 5 pulls
// and an extra of 2 give 7 each time.
void VIP::raiseLimits(const VipObj& level) {
    coefficient(kTreePulls) = unraised_.treePulls + level.TreeNum;
    coefficient(kTowerResets) = unraised_.towerResets + level.TowerNum;
    coefficient(kCaptainStudies) = unraised_.captainStudies + level.CaptainNum;
    player_->setVipFriendNum(level.FriendNum);
    staticData_->setConfigValue(kSmithyMakes, unraised_.smithyMakes + level.MakeNum);
}

void VIP::applyPrivileges() {
    const VipObj& level = *player_->vipObj.get();
    limitCombatSpeed(level);
    raiseLimits(level);
    player_->ArenaNOCD = level.ArenaNoCd == 0 ? 1 : 0;
    updateWage();
}

// The maximum is set first because the chosen speed is then clamped to it; the cookie receives the
// clamped speed.
void VIP::limitCombatSpeed(const VipObj& level) {
    player_->combatMaxSpeed = level.Speed != 0 ? kPrivilegedMaxSpeed : RoleObj::kBaseMaxSpeed;
    player_->combatSpeed = std::clamp(player_->combatSpeed.get(), 1, player_->combatMaxSpeed);
    CookieStore::put(player_->combatSpeedCookie(), player_->combatSpeed.get());
}

// A rank wage of 1000 with an addition of 20 gives 1000 + 1000 * 20 / 100 = 1200. Without a rank
// honour the wage is 0.
void VIP::updateWage() {
    const double wage = player_->RankHonour ? player_->RankHonour->Gold : 0;
    player_->RankWage = toInt(wage + wage * player_->vipObj->WageAddition / 100);
}

// With 3 purchases counted and 2 at the base price, the stored count becomes 1. It may fall below
// 0 while some of those are left.
void VIP::discountStaminaPurchases() {
    Value counts = player_->dayObj->buyObject;
    if (player_->vipObj->BaseId <= 0 || !counts.has(kStaminaPurchases)) return;
    counts.set(kStaminaPurchases, counts[kStaminaPurchases].asNumber() - player_->vipObj->StaminaNum);
    // Unannounced: those who hear of this change after us read the lowered count.
    player_->dayObj->buyObject.store(std::move(counts));
    applyPrivileges();
}

}  // namespace velmor::model
