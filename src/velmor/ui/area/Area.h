#pragma once

#include "component/GButtonGroup.h"
#include "velmor/module/ConfigTable.h"
#include "velmor/module/pvp/PvpState.h"
#include "velmor/ui/pvp/PvpScreen.h"

namespace velmor::model {
class DomainObj;
}

namespace velmor::ui {

class AreaInfo;

struct AreaArgs {
    Ref<model::RoleObj> role;
    model::DomainState state;
    model::Dict<model::DomainObj> seatTable;
    int tab = 0;
};

/// The domain: its eighty seats in five tiers.
class Area : public PvpScreen {
public:
    /// With the seat.
    static constexpr EventType<int> DOMAIN_COMBAT{"doMainCombat"};

    void initData(const AreaArgs& args);
    void updateHonour(const model::HonourUpdate& left);
    /// The index of the tier that is shown.
    int getAreaType() const { return tabs_.index(); }

protected:
    void initialize() override;

private:
    void addTabs();
    void showTier(int index);
    void challenge(int seat);

    AreaArgs args_;
    GButtonGroup tabs_;
    Ref<AreaInfo> info_;
    Ref<GLabel> rate_;
    Ref<AnchorBox> content_;
};

}  // namespace velmor::ui
