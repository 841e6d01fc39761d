#pragma once

#include "component/GButton.h"
#include "platform/display/Sprite.h"
#include "platform/display/Touch.h"

namespace velmor::model {
class RoleObj;
}  // namespace velmor::model

namespace velmor::ui {

/// The drawer at the hall's left edge, whose tab slides out today's progress.
class DayFinish : public Sprite {
public:
    explicit DayFinish(Ref<model::RoleObj> role);

private:
    void toggle();
    void open();
    void close();
    void slideTo(double tabX);
    void onStageTouch(const Touch& touch);

    Ref<model::RoleObj> role_;
    Ref<GButton> tab_;
    Ref<DisplayObject> list_;  // null unless the drawer is open
    Subscription watchDelay_;
    Subscription stageWatch_;
};

}  // namespace velmor::ui
