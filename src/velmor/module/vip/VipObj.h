#pragma once

#include "velmor/module/ConfigTable.h"

namespace velmor::model {

class GiftObj;

/// A row of vip.dat: a VIP level and its privileges. Counts are extras a day, additions percentages.
class VipObj {
public:
    static Table<VipObj> table();

    int BaseId = 0;      ///< The level, from 0.
    int PayNum = 0;      ///< The total top-up that reaches it.
    int StaminaNum = 0;  ///< Stamina purchases at the base price.
    int TreeNum = 0;
    int TowerNum = 0;
    int CaptainNum = 0;
    int WageAddition = 0;
    int FriendNum = 0;  ///< Friend slots.
    int FriendStaminaNum = 0;
    int MakeNum = 0;
    int ArenaNoCd = 0;  ///< Not 0: the arena has no cooldown.
    int ArenaAddition = 0;
    int DomainAddition = 0;
    int Speed = 0;  ///< Not 0: fights may run at speed 3.
    int DayGift = 0;
    int Desc = 0;
    int FreeGift = 0;

    Ref<GiftObj> DayGiftObj;  ///< Either may be null.
    Ref<GiftObj> FreeGiftObj;
    /// A row of the VIP model; at the top level, this very row.
    const VipObj* nextVipObj = nullptr;
};

}  // namespace velmor::model
