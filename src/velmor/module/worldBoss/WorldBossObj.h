#pragma once

#include <limits>

#include "velmor/module/CountItem.h"

namespace velmor::model {

/// One row of the damage ranking.
struct WorldBossRoleObj : Record {
    int rank = 0;
    std::string name;
    double harm = 0;
    int camp = 0;
    std::vector<CountItem> awardList;
};

/// The fight against the world boss, as the server last told it.
class WorldBossObj : public Record {
public:
    static constexpr double kUnset = std::numeric_limits<double>::quiet_NaN();

    Observable<std::string> lastKillName{*this, "lastKillName"};
    Observable<double> lastTime{*this, "lastTime", kUnset};  ///< Milliseconds left in today's window.
    Observable<int> inspire{*this, "inspire"};               ///< The damage bonus, in percent.
    Observable<bool> finish{*this, "finish"};                ///< Today's window is not running.
    Observable<double> cdTime{*this, "cdTime", kUnset};      ///< Milliseconds until the next attack.
    Observable<int> camp_1_count{*this, "camp_1_count"};
    Observable<int> camp_2_count{*this, "camp_2_count"};
    Observable<int> camp_1_harm{*this, "camp_1_harm"};
    Observable<int> camp_2_harm{*this, "camp_2_harm"};
    Observable<int> bossCruHP{*this, "bossCruHP"};
    Observable<int> bossMaxHP{*this, "bossMaxHP"};
    Observable<std::vector<CountItem>> myAward{*this, "myAward"};
    Observable<int> myRank{*this, "myRank"};  ///< 0 when not ranked.
    Observable<std::vector<CountItem>> lastKillAward{*this, "lastKillAward"};
    /// Announced while it is empty; it is complete when the camps' figures change.
    Observable<Rows<WorldBossRoleObj>> rankList{*this, "rankList"};
    Observable<double> myHarm{*this, "myHarm"};
};

}  // namespace velmor::model
