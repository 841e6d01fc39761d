#pragma once

#include "velmor/module/task/TaskData.h"
#include "velmor/ui/base/PagePopup.h"
#include "velmor/ui/base/VelmorList.h"

namespace velmor::ui {

struct TaskArgs {
    Ref<model::TaskData> taskData;
};

/// The main quests, the daily ones and the achievements, a tab each. Its rows bubble `TASK_FINISH`.
class Task : public PagePopup {
public:
    Task();

    void initData(const TaskArgs& args);
    /// Shows the open tab's quests as they are now, the claimable ones first.
    void updateTaskData();

private:
    void initContent() override;
    void navTrigger(const NavRow& row) override;

    Ref<model::TaskData> taskData_;
    model::TaskData::List openList_ = model::TaskData::kMain;
    Ref<VelmorList<model::TaskObj>> list_;
};

}  // namespace velmor::ui
