#pragma once

#include "velmor/module/ConfigTable.h"
#include "velmor/ui/base/PagePopup.h"

namespace velmor::model {
class RankHonourObj;
class RoleObj;
class VipObj;
}  // namespace velmor::model

namespace velmor::ui {

struct DayCheckArgs {
    Ref<model::RoleObj> role;
    model::Rows<model::VipObj> vipList;
    model::Dict<model::RankHonourObj> rankHonours;
};

/// What can be claimed once a day: the login chest, the VIP gift and the wage.
class DayCheck : public PagePopup {
public:
    static constexpr EventType<> LOGIN_AWARD{"loginAward"};
    static constexpr EventType<> VIP_GET{"vipGet"};
    static constexpr EventType<> WAGE_GET{"wageGet"};
    static constexpr EventType<> OPEN_VIP{"openVip"};

    DayCheck();

    void initData(const DayCheckArgs& args);

private:
    void initContent() override;
    void addChests();
    Ref<AnchorBox> createVipInvitation();
    Ref<AnchorBox> createVipBox(int level);
    Ref<AnchorBox> createWageBox();
    void openVip();

    DayCheckArgs args_;
};

}  // namespace velmor::ui
