#pragma once

#include "component/ComponentFactory.h"
#include "velmor/module/task/TaskObj.h"

namespace velmor::ui {

/// Bubbles from a row whose award the player claims, with the quest's id.
inline constexpr EventType<int> TASK_FINISH{"taskFinish"};

/// What the rows of the quest and seven-day popups share: a picture, three lines about the quest and its claim button.
class QuestItem : public GListItem<model::TaskObj> {
protected:
    struct Look {
        Size size;
        double gap = 0;
        double lineGap = 0;
        double linesWidth = 0;
        const char* buttonName = "";
    };

    QuestItem(const Look& look, Ref<DisplayObject> picture);

    void drawItem(const Ref<model::TaskObj>& quest) override;

private:
    void drawButton(const model::TaskObj& quest);

    Ref<GLabel> name_;
    Ref<GLabel> description_;
    Ref<GLabel> award_;
    Ref<GButton> button_;
};

}  // namespace velmor::ui
