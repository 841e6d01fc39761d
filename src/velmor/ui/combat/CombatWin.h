#pragma once

#include "component/layout/AnchorBox.h"
#include "component/layout/HBox.h"
#include "velmor/events/CombatEvent.h"

namespace velmor::ui {

/// The two panels of a victory: the gains and drops, and four boxes to pick from. The server has chosen the prize, so
/// every box holds it. It bubbles the events of `CombatResult`.
class CombatWin : public HBox {
public:
    CombatWin(CombatSpoils spoils, int awardExp, int awardGold);

protected:
    void onAddedToStage() override;

private:
    Ref<AnchorBox> createGainsPanel(int awardExp, int awardGold);
    void addHalo(AnchorBox& panel);
    Ref<AnchorBox> createDropsBar() const;
    Ref<AnchorBox> createBoxesPanel();
    Ref<AnchorBox> createBox(int index);

    void pickBox(int index);
    void openBoxes(int picked);
    void showPrize(AnchorBox& box);
    void confirm();

    CombatSpoils spoils_;
    std::vector<Ref<AnchorBox>> boxes_;
    bool isOpened_ = false;
};

}  // namespace velmor::ui
