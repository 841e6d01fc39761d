#pragma once

#include "velmor/module/IModule.h"
#include "velmor/module/role/RoleObj.h"
#include "velmor/module/user/DayObj.h"
#include "velmor/module/user/Promotion.h"
#include "velmor/module/user/UserObj.h"

namespace velmor::model {

/// What belongs to the present login: the account, the player's role and the day counters.
class User : public IModule {
public:
    static constexpr std::string_view NAME = "User";

    /// `showPromotion` opens the level-up and rank-up popup.
    void reset(std::function<void(const Promotion&)> showPromotion);
    void removeAll() override;

    /// Begins a new, empty account record.
    const Ref<UserObj>& createUser();
    /// Null before the first account login.
    const Ref<UserObj>& userObj() const { return user_; }
    std::string token() const;
    void setToken(std::string token);

    /// Null unless a role is logged in.
    Ref<RoleObj> playerRoleObj() const;
    /// Gives the record its day counters and follows its level and rank.
    void setPlayerRoleObj(const Ref<RoleObj>& player);

    const Ref<DayObj>& dayObj() const { return day_; }
    void updateData(const Value& base) { day_->update(base); }

    /// Steps to the player's next fight speed, round to 1 after the highest, and remembers it on the device.
    int setCombatSpeed();
    /// Flips whether waves follow each other without a pause.
    bool setCombatAdjust();

private:
    UserObj& account();
    void onLevel(int level, int oldLevel);
    void onRank(int rank, int oldRank);
    void stopWatching();

    Ref<UserObj> user_;
    Ref<DayObj> day_ = make<DayObj>();
    std::function<void(const Promotion&)> showPromotion_;
    Subscription levelWatch_;
    Subscription rankWatch_;
};

}  // namespace velmor::model
