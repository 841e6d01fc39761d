#pragma once

#include "velmor/module/activityList/ActivityObj.h"
#include "velmor/ui/base/PagePopup.h"

namespace velmor::model {
class ItemObj;
class RoleObj;
}  // namespace velmor::model

namespace velmor::ui {

struct ActiviyListArgs {
    Ref<model::RoleObj> role;
    model::Rows<model::ActivityObj> activities;  ///< Those that are running.
    model::Rows<model::ItemObj> items;           ///< The backpack's stacks.
};

/// The operators' activities: their names down the left, and the chosen one's content.
class ActiviyList : public PagePopup {
public:
    /// With the activity's id. Its content waits for `updateTaskActivity`.
    static constexpr EventType<int> GET_TASK_INFO{"getTaskActivityInfo"};

    ActiviyList() : PagePopup(905, 560) {}

    void initData(const ActiviyListArgs& args);
    /// Shows the chosen activity's tasks, now that they have been judged.
    void updateTaskActivity();

private:
    void initContent() override;
    void select(const Ref<model::ActivityObj>& activity);
    void showSelected();

    model::Rows<model::ActivityObj> activities_;
    Ref<model::ActivityObj> selected_;
    Ref<AnchorBox> area_;
};

}  // namespace velmor::ui
