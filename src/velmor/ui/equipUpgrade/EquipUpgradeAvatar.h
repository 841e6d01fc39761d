#pragma once

#include "component/GLabel.h"
#include "component/layout/AnchorBox.h"
#include "velmor/module/equipList/UpgradePlan.h"

namespace velmor::ui {

class ExpProessBar;
class FodderRing;

/// The piece that is being upgraded amid its fodder, with the level that it would reach.
class EquipUpgradeAvatar : public AnchorBox {
public:
    /// Bubbles when the finish effect is over and the fodder slots are empty.
    static constexpr EventType<> UPGRADE_FINISH{"upgradeFinish"};

    explicit EquipUpgradeAvatar(Ref<model::EquipObj> piece);

    void preview(const model::UpgradePlan& plan);
    /// Shows the piece's new level while the fodder flies into it.
    void playFinish();

private:
    /// Text 3018, the level, "/" and the highest level.
    std::string levelText() const;
    /// With a blank and the gain, or with the blank alone.
    void showLevel(int gain);

    Ref<model::EquipObj> piece_;
    Ref<ExpProessBar> bar_;
    Ref<FodderRing> ring_;
    Ref<GLabel> level_;
};

}  // namespace velmor::ui
