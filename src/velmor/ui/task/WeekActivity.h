#pragma once

#include "component/GButtonGroup.h"
#include "velmor/module/task/TaskData.h"
#include "velmor/ui/base/PagePopup.h"
#include "velmor/ui/base/VelmorList.h"

namespace velmor::model {
class RoleObj;
}

namespace velmor::ui {

struct WeekActivityArgs {
    Ref<model::RoleObj> role;
    Ref<model::TaskData> taskData;
};

/// The quests of a role's first seven days, one day at a time. Its rows bubble `TASK_FINISH`.
class WeekActivity : public PagePopup {
public:
    WeekActivity();

    void initData(const WeekActivityArgs& args);
    /// Shows the chosen day's quests as they are now.
    void updateTaskData();

private:
    void initContent() override;
    void addDayButtons();
    void chooseDay(const GButton& button);

    Ref<model::TaskData> taskData_;
    int today_ = 1;
    GButtonGroup days_;
    Ref<VelmorList<model::TaskObj>> list_;
};

}  // namespace velmor::ui
