#pragma once

#include "component/layout/HBox.h"
#include "velmor/module/ConfigTable.h"

namespace velmor::model {
class RoleObj;
class VipObj;
}  // namespace velmor::model

namespace velmor::ui {

inline constexpr int kTextVip = 3561;

/// The line that says how far the player is from the next VIP level. It follows the player's top-ups.
class VipInfo : public HBox {
public:
    VipInfo(double gap, Ref<model::RoleObj> role, const model::Rows<model::VipObj>& levels);

private:
    void draw() override;
    void addParts();

    Ref<model::RoleObj> role_;
    int topLevel_;
};

}  // namespace velmor::ui
