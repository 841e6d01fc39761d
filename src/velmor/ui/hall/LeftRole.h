#pragma once

#include "component/layout/AnchorBox.h"
#include "platform/display/Touch.h"

namespace velmor::model {
class RoleObj;
}  // namespace velmor::model

namespace velmor::ui {

/// The hall's player panel: portrait, name, level, honour and currencies, each of them a short cut.
class LeftRole : public AnchorBox {
public:
    static constexpr EventType<Ref<model::RoleObj>> SHOW_ROLE_INFO{"showRoleInfo"};

    explicit LeftRole(Ref<model::RoleObj> role);

private:
    Ref<Control> createNameBox() const;
    Ref<Control> createPortrait();
    Ref<Control> createCurrencies();
    Ref<Control> createTopupRow();
    void onStaminaTouch(const Touch& touch);

    Ref<model::RoleObj> role_;
    double staminaPressTime_ = 0;
};

}  // namespace velmor::ui
