#pragma once

#include "velmor/ui/base/PagePopup.h"

namespace velmor::model {
class CardObj;
class FriendObj;
}  // namespace velmor::model

namespace velmor::ui {

class EquipAvatarInfo;

struct RoleDetailInfoArgs {
    Ref<model::FriendObj> role;
    std::vector<Ref<model::CardObj>> cards;
};

/// Another player's cards, level and power, beside the chosen card with all that it wears.
class RoleDetailInfo : public PagePopup {
public:
    explicit RoleDetailInfo(double h = 530);

    void initData(const RoleDetailInfoArgs& args);

protected:
    model::FriendObj& role() const { return *args_.role; }
    void initContent() override;

private:
    Ref<Control> createCardColumn();

    RoleDetailInfoArgs args_;
    Ref<EquipAvatarInfo> panel_;
};

}  // namespace velmor::ui
