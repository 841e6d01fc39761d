#pragma once

#include "component/GButton.h"
#include "component/GList.h"
#include "component/layout/AnchorBox.h"
#include "velmor/module/barrier/BarrierObj.h"

namespace velmor::ui {

class DropRow;

/// The panel with a stage's levels, what the selected one may drop, and the ways into it. It slides in from the right
/// when it is shown.
class BarrierList : public AnchorBox {
public:
    using LevelHandler = Callback<const Ref<model::LevelObj>&>;

    /// Within the campaign screen.
    static double restingX();

    BarrierList(const Ref<DisplayObject>& title, LevelHandler onSelect);

    const Ref<model::BarrierObj>& barrierObj() const { return barrier_; }
    /// Without a level, the first that has not been cleared is selected, or else the last.
    void setStage(Ref<model::BarrierObj> barrier, Ref<model::LevelObj> level);
    /// Removes the panel once it is out of sight.
    void slideOut();

protected:
    void onAddedToStage() override;

private:
    void addContent();
    Ref<Control> createButtons();
    void showLevels();
    void showLevel(const Ref<model::LevelObj>& level);
    void raiseForLevel(EventType<int> event);

    LevelHandler onSelect_;
    Ref<model::BarrierObj> barrier_;
    Ref<model::LevelObj> wantedLevel_;
    Subscription firstShow_;
    Ref<GList<model::LevelObj>> list_;
    Ref<DropRow> drops_;
    Ref<GButton> sweep_;
    Ref<GButton> fight_;
};

}  // namespace velmor::ui
