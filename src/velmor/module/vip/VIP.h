#pragma once

#include "velmor/module/VelmorProxy.h"
#include "velmor/module/vip/VipObj.h"

namespace velmor::model {

class RoleObj;
class StaticData;

/// The VIP ladder. While a role is logged in, its privileges are written into the limits that they raise, so that
/// everybody else just reads those.
class VIP : public VelmorProxy {
public:
    static constexpr std::string_view NAME = "vip";

    void reset(std::string_view table, const Dict<GiftObj>& gifts, StaticData& staticData);
    /// Takes the privileges back.
    void removeAll() override;

    const Ref<RoleObj>& playerRoleObj() const { return player_; }
    /// The record must have its day counters, and the mall must get it later: the free stamina purchases come off
    /// today's count before the mall prices from it.
    void setPlayerRoleObj(const Ref<RoleObj>& player);

    /// The level that a total top-up reaches; below the first row, a level 0 without privileges.
    Ref<VipObj> getVipObj(int payNum) const;
    /// Beyond the top level, the top level. Null for a level that the table lacks.
    Ref<VipObj> getVipObjByLevel(int level) const;
    const Rows<VipObj>& getVipList() const { return levels_; }
    const Dict<VipObj>& getVipDict() const { return levelDict_; }

private:
    /// The shared limits without any privilege.
    struct Limits {
        int treePulls = 0;
        int towerResets = 0;
        int captainStudies = 0;
        int smithyMakes = 0;
    };

    int& coefficient(std::string_view key) const;
    void raiseLimits(const VipObj& level);
    void applyPrivileges();
    void limitCombatSpeed(const VipObj& level);
    void updateWage();
    void discountStaminaPurchases();

    Rows<VipObj> levels_;
    Dict<VipObj> levelDict_;
    StaticData* staticData_ = nullptr;
    Ref<RoleObj> player_;
    Limits unraised_;
    std::vector<Subscription> watches_;
};

}  // namespace velmor::model
