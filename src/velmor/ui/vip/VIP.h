#pragma once

#include "velmor/module/ConfigTable.h"
#include "velmor/ui/base/PagePopup.h"

namespace velmor::model {
class RoleObj;
class VipObj;
}  // namespace velmor::model

namespace velmor::ui {

struct VIPArgs {
    Ref<model::RoleObj> role;
    Ref<model::VipObj> next;            ///< The level above the player's, if there is one.
    model::Rows<model::VipObj> levels;  ///< From level 0 up.
};

/// The VIP popup: the player's progress, and the privileges and gifts of every level.
class VIP : public PagePopup {
public:
    static constexpr EventType<> TOPUP{"topup"};

    VIP() : PagePopup(950, 560) {}

    void initData(const VIPArgs& args);

private:
    void initContent() override;
    Ref<Control> createTopBar();
    void showTab(int index);
    void goToTopUp();

    VIPArgs args_;
    Ref<AnchorBox> tabArea_;
};

}  // namespace velmor::ui
