#pragma once

#include "velmor/events/PayEvent.h"
#include "velmor/module/ConfigTable.h"
#include "velmor/ui/base/PagePopup.h"

namespace velmor::model {
class RoleObj;
class VipObj;
}  // namespace velmor::model

namespace velmor::ui {

struct TopUpArgs {
    model::Rows<model::PayObj> methods;
    Ref<model::RoleObj> role;
    model::Rows<model::VipObj> levels;
};

/// The diamond packages that real money buys, with a tab for each payment method when there are several.
class TopUp : public PagePopup {
public:
    static constexpr EventType<TopupPurchase> TOPUP{"topup"};
    static constexpr EventType<> SHOW_VIP{"vip"};

    TopUp() : PagePopup(880, 400) {}

    void initData(const TopUpArgs& args);

private:
    void initContent() override;
    void navTrigger(const NavRow& row) override;
    Ref<Control> createTopBar();
    Ref<Control> createPackageList();
    void showMethod(const Ref<model::PayObj>& method);
    void choosePackage(const Ref<model::TopUpObj>& package);
    void goToVip();

    TopUpArgs args_;
    Ref<model::PayObj> method_;
    Ref<GList<model::TopUpObj>> packages_;
    Subscription answer_;
};

}  // namespace velmor::ui
