#pragma once

#include "core/Platform.h"
#include "platform/event/Observable.h"
#include "platform/value/Value.h"

namespace velmor::model {

/// The player's counters of today.
class DayObj : public Record {
public:
    /// Applies the keys "0" to "24" of a day section's `base`, against the limits as they are now.
    void update(const Value& base);

    // What is left today, never below 0.
    Observable<int> captainSkillCount{*this, "captainSkillCount"};  ///< Free captain-skill studies.
    Observable<int> abattoirCount{*this, "abattoirCount"};          ///< Pancratium challenges.
    Observable<int> qzlyCount{*this, "qzlyCount"};                  ///< Domain challenges.
    Observable<int> equipmentCount{*this, "equipmentCount"};        ///< Pieces from the smithy.
    Observable<int> arenaCount{*this, "arenaCount"};
    Observable<int> battlegroundCount{*this, "battlegroundCount"};

    // What has been done today.
    Observable<int> staminaCount{*this, "staminaCount"};
    Observable<int> drillCount{*this, "drillCount"};
    Observable<int> supplicationCount{*this, "supplicationCount"};  ///< Pulls of the gold tree.
    Observable<int> battlegroundkillCount{*this, "battlegroundkillCount"};
    Observable<int> battlegroundCounterattackCount{*this, "battlegroundCounterattackCount"};
    Observable<int> resurgenceCount{*this, "resurgenceCount"};  ///< Tower lives.
    Observable<int> resetCount{*this, "resetCount"};            ///< Tower resets.
    Observable<int> arenaWinCount{*this, "arenaWinCount"};
    Observable<int> fiendGiveStaminaCount{*this, "fiendGiveStaminaCount"};  ///< Friends' gifts taken.

    // Not 0 once taken: the wage, the VIP gift and the login chest.
    Observable<int> getSalaryCount{*this, "getSalaryCount"};
    Observable<int> dayVipGift{*this, "dayVipGift"};
    Observable<int> dayCheckGift{*this, "dayCheckGift"};

    /// The price of the next battleground challenge.
    Observable<int> battlegroundBuyChallengCount{*this, "battlegroundBuyChallengCount"};

    // Maps. Each one that arrives counts as a change, and an absent one reads as empty.
    Observable<Value> buyObject{*this, "buyObject", Value::map()};  ///< Purchases, by coefficient key or gift id.
    Observable<Value> bossinvade{*this, "bossinvade"};              ///< Invasion levels won, by id.
    Observable<Value> timingGift{*this, "timingGift"};              ///< Timed awards taken, by id.
    Observable<Value> powerChallengObject{*this, "powerChallengObject"};
    Observable<Value> battlegroundKillObject{*this, "battlegroundKillObject"};
    Observable<Value> giveStaminaObject{*this, "giveStaminaObject"};
};

}  // namespace velmor::model
