#pragma once

#include "component/layout/AnchorBox.h"

namespace velmor::ui {

class LabelHbox;
struct TowerArgs;

/// The panel beside the climb: the shown floor's figures, and the buttons that sweep and reset it.
class TowerInfo : public AnchorBox {
public:
    static constexpr Size kSize{340, 564};

    explicit TowerInfo(Ref<const TowerArgs> tower);

    /// `level` is the number of levels cleared on that floor.
    void show(int floor, int level);

private:
    std::string livesText() const;
    Ref<Control> createRecord() const;
    void drawRows();
    bool isResetFree() const;
    int resetPrice() const;
    void askReset();
    void askSweep();

    Ref<const TowerArgs> tower_;
    int floor_ = 1;
    int level_ = 0;
    Ref<LabelHbox> floorRow_;
    Ref<LabelHbox> levelRow_;
    Ref<LabelHbox> priceRow_;
    Ref<LabelHbox> resetsRow_;
};

}  // namespace velmor::ui
