#pragma once

#include "component/GList.h"
#include "velmor/module/equipList/EquipObj.h"
#include "velmor/ui/base/ScenePopup.h"

namespace platform {
class Check;
}

namespace velmor::ui {

class EquipUpgradeAvatar;

struct EquipUpgradeArgs {
    Ref<model::EquipObj> piece;
    model::EquipObjList fodder;
};

struct PieceUpgrade {
    std::string equipId;
    std::vector<std::string> ids;  ///< The fodder, in the order chosen.
};

/// The screen on which a piece devours up to six others.
class EquipUpgrade : public ScenePopup {
public:
    static constexpr EventType<PieceUpgrade> EQUIP_UPGRADE{"equipUpgrade"};

    EquipUpgrade() : ScenePopup(788, 500) {}

    void initData(const EquipUpgradeArgs& args);
    /// Plays the finish effect, and shows what is left to devour once that is over.
    void equipUpgradeFinish(const model::EquipObjList& fodder);

private:
    void initContent() override;
    Ref<Control> createFodderColumn();

    void onSelectionChange(const Ref<model::EquipObj>& changed);
    void onAutoSelect(bool isOn);
    void requestUpgrade();
    void onUpgradeFinish();

    bool isMaxLevel() const;

    EquipUpgradeArgs args_;
    model::EquipObjList taken_;  // what the ring shows and the button sends
    bool isFinishing_ = false;
    Ref<EquipUpgradeAvatar> avatar_;
    Ref<Control> fodderColumn_;
    Ref<GList<model::EquipObj>> list_;
    Ref<Check> autoSelect_;
};

}  // namespace velmor::ui
