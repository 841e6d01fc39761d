#pragma once

#include <optional>

#include "platform/value/Value.h"
#include "velmor/module/item/ItemObj.h"
#include "velmor/module/staticData/ConfigExpObj.h"
#include "velmor/module/staticData/RankHonourObj.h"

namespace velmor::model {

class CardObj;
class ConfigCardObj;
class DayObj;
class VipObj;

/// What a role has at some level.
struct LevelInfo {
    int leadership = 0;
    int bagSize = 0;
    int level = 0;
};

/// One role on one server: the player's, which the server keeps current, or a snapshot of another player's.
class RoleObj : public Record {
public:
    static constexpr int kBaseMaxSpeed = 2;

    /// The levels, the highest first, and the ranks must outlive the record.
    RoleObj(const Rows<ConfigExpObj>& levels, const Dict<RankHonourObj>& ranks);

    int Rid = 0;
    std::string Name;
    std::string Uid;
    int Sever = 0;  ///< The id of the player's server.
    std::string ServerName;

    // The currencies. `Role` and `Friend` give every record all five.
    Ref<ItemObj> Honour;
    Ref<ItemObj> Money;  ///< Diamonds.
    Ref<ItemObj> Gold;
    Ref<ItemObj> Stamina;
    Ref<ItemObj> Leadership;  ///< What the team may cost in all.

    // Read and watch these; their setters below update all that follows from them before anybody hears.
    const int& Camp = camp_;               ///< 1 or 2.
    const Observable<double>& Exp = exp_;  ///< -1 until it is set.
    const Observable<int>& Rank = rank_;   ///< The honour rank.
    const int& BuyLeadership = buyLeadership_;
    const Observable<int>& BagNum = bagNum_;        ///< Card slots bought.
    const Observable<int>& FriendNum = friendNum_;  ///< Friend slots bought.

    // From the experience.
    Ref<ConfigExpObj> ExpObj;
    Observable<int> Level{*this, "Level"};
    Observable<int> BagSize{*this, "BagSize"};
    Observable<int> FriendSize{*this, "FriendSize"};

    // From the rank and the camp.
    Ref<RankHonourObj> RankHonour;
    int RankName = 0;                                       ///< A text id.
    Observable<int> UpgradeHonour{*this, "UpgradeHonour"};  ///< This rank's `Honour`.
    int PveHonour = 0;                                      ///< The previous rank's.

    Observable<int> PayNum{*this, "PayNum"};  ///< Diamonds topped up so far.
    Observable<Ref<VipObj>> vipObj{*this, "vipObj"};
    // Kept by the VIP model.
    int RankWage = 0;
    int combatMaxSpeed = kBaseMaxSpeed;
    int ArenaNOCD = 0;  ///< A factor on the arena's cooldown: 1 when it applies, 0 when it is waived.

    Ref<CardObj> Captain;           ///< May be null.
    Ref<ConfigCardObj> RegCaptain;  ///< The card chosen at creation; may be null.
    Observable<int> Combat{*this, "Combat"};
    Observable<int> EquipmentNum{*this, "EquipmentNum"};  ///< The open cells of the equipment bag.
    bool IsBagFull = false;

    int Ranking = 0;  ///< In the arena; the next three in the leaderboards.
    int LevelRanking = 0;
    int RankRanking = 0;
    int AttackRanking = 0;

    int RegTime = 0;  ///< Unix seconds, as is `LoginTime`.
    int LoginTime = 0;
    int LoginDay = 0;  ///< 1 on the day of creation.
    Observable<int> ContinuationLogin{*this, "ContinuationLogin"};
    int GuideNum = 0;
    Ref<DayObj> dayObj;  ///< The player's only.

    Value buff;                                                     ///< The end time of each timed buff, by its id.
    Observable<int> doubleExpLastTime{*this, "doubleExpLastTime"};  ///< Seconds left.

    Observable<bool> IsCombating{*this, "IsCombating"};
    Observable<int> combatSpeed{*this, "combatSpeed", 1};
    Observable<bool> combatAdjust{*this, "combatAdjust"};  ///< Waves follow each other without a pause.

    // Carried for the server.
    int Guild = 0;
    std::string InviteCode;
    int LoginNum = 0;
    int MessageTime = 0;
    std::string Platform;
    std::string HeadImg;
    int device = 0;

    void setCamp(int camp);
    /// Experience below the lowest level changes nothing.
    void setExp(double exp);
    /// Without a row for the rank, or before the camp is known, only the number is kept.
    void setRank(int rank);
    void setBuyLeadership(int bought);
    void setBagNum(int bought);
    void setFriendNum(int bought);
    /// The slots that the VIP level adds to `FriendSize`.
    void setVipFriendNum(int extra);

    /// Sets a currency's count, or the number, text or flag of that name. Any other name is passed over.
    void setField(std::string_view name, const Value& value);

    std::optional<LevelInfo> getLevelInfo(int level) const;
    Ref<RankHonourObj> getRankHonourObj(int rank) const { return lookUp(ranks_, rank); }

    /// The names under which the device remembers this role's fight settings.
    std::string combatSpeedCookie() const { return std::to_string(Rid) + "_combatSpeed"; }
    std::string combatAdjustCookie() const { return std::to_string(Rid) + "_combatAdjust"; }

private:
    void updateLeadership();
    void updateBagSize();
    void updateFriendSize();

    const Rows<ConfigExpObj>& levels_;
    const Dict<RankHonourObj>& ranks_;
    int camp_ = 0;
    int buyLeadership_ = 0;
    int vipFriendNum_ = 0;
    Observable<double> exp_{*this, "Exp", -1};
    Observable<int> rank_{*this, "_Rank"};
    Observable<int> bagNum_{*this, "BagNum"};
    Observable<int> friendNum_{*this, "FriendNum"};
};

}  // namespace velmor::model
