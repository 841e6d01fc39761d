/*
 * Holds the account, the player's role and the day counters of a login, and reports promotions.
 * Setting a role ties it to the current counters and watches its level and rank, whose changes go
 * to the callback given to reset. That callback must therefore be set before a watched value
 * changes.
 */
#include "velmor/module/user/User.h"

#include "core/utils/CookieStore.h"
#include "velmor/events/UserEvent.h"

namespace velmor::model {
namespace {

constexpr int kFirstLevelWithPopup = 3;

}  // namespace

void User::reset(std::function<void(const Promotion&)> showPromotion) {
    showPromotion_ = std::move(showPromotion);
    day_ = make<DayObj>();
}

// Leaves an empty account, not a null one. The former role keeps the old counters, as day_ now
// points to a new record.
void User::removeAll() {
    day_ = make<DayObj>();
    createUser();
}

const Ref<UserObj>& User::createUser() {
    // Otherwise the role of the former account could still open popups.
    stopWatching();
    user_ = make<UserObj>();
    return user_;
}

UserObj& User::account() {
    return user_ ? *user_ : *createUser();
}

std::string User::token() const {
    return user_ ? user_->token.get() : std::string();
}

void User::setToken(std::string token) {
    account().token = std::move(token);
    send(UPDATE_UREROBJ_DATA, user_);
}

Ref<RoleObj> User::playerRoleObj() const {
    return user_ ? user_->roleObj.get() : nullptr;
}

// The player must not be null. The earlier watches end first, so only the new role is followed.
void User::setPlayerRoleObj(const Ref<RoleObj>& player) {
    stopWatching();
    account().roleObj = player;
    // The role shares this record, so updateData reaches it as well. When day_ is replaced, the
    // role must be set again to see the new one.
    player->dayObj = day_;
    levelWatch_ = watch(player->Level, &User::onLevel);
    rankWatch_ = watch(player->Rank, &User::onRank);
}

// Needs a logged-in role. With a highest speed of 3, the steps go 1, 2, 3 and back to 1.
int User::setCombatSpeed() {
    RoleObj& player = *playerRoleObj();
    player.combatSpeed = player.combatSpeed >= player.combatMaxSpeed ? 1 : player.combatSpeed + 1;
    CookieStore::put(player.combatSpeedCookie(), player.combatSpeed.get());
    return player.combatSpeed;
}

// Needs a logged-in role too, but unlike the speed this choice is not stored here.
bool User::setCombatAdjust() {
    RoleObj& player = *playerRoleObj();
    player.combatAdjust = !player.combatAdjust;
    return player.combatAdjust;
}

void User::onLevel(int level, int oldLevel) {
    // Reaching level 2 shows nothing; reaching level 3 opens the popup.
    if (level >= kFirstLevelWithPopup) showPromotion_({playerRoleObj(), Promotion::Kind::level, oldLevel, level});
}

void User::onRank(int rank, int oldRank) {
    showPromotion_({playerRoleObj(), Promotion::Kind::rank, oldRank, rank});
}

void User::stopWatching() {
    levelWatch_.cancel();
    rankWatch_.cancel();
}

}  // namespace velmor::model
