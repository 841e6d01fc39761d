/*
 * Shows one of three quest lists in a single list control. Each tab carries its list's key, which
 * navTrigger stores before updateTaskData refills the rows. The same refill serves callers whose
 * quests have changed, and it does nothing until the content is built.
 */
#include "velmor/ui/task/Task.h"

#include <algorithm>

#include "core/text/Langage.h"
#include "velmor/ui/task/QuestItem.h"

namespace velmor::ui {
namespace {

using model::TaskData;

constexpr int kTextMain = 3134;
constexpr int kTextDaily = 3135;
constexpr int kTextAchievements = 3136;

class TaskItem : public QuestItem {
public:
    TaskItem()
        : QuestItem({.size = {660, 110}, .gap = 15, .lineGap = 5, .buttonName = "finish_btn"},
                    getImage("icon_taskthumb")) {}
};

}  // namespace

Task::Task() : PagePopup(760, 526) {}

void Task::initData(const TaskArgs& args) {
    taskData_ = args.taskData;
    setData({.title = getImage("title_str_task"),
             .navRows = {{tr(kTextMain), "nav_btn", TaskData::kMain},
                         {tr(kTextDaily), "nav_btn", TaskData::kDaily},
                         {tr(kTextAchievements), "nav_btn", TaskData::kAchievements}}});
}

void Task::initContent() {
    list_ = content().addChild(make<VelmorList<model::TaskObj>>(content().width(), content().height()));
    list_->list().setRowType<TaskItem>();
    // Comes after the list is made, because a tab triggered earlier would find no list to fill.
    PagePopup::initContent();
}

void Task::navTrigger(const NavRow& row) {
    // The cast throws unless the tab's data is exactly a TaskData::List, as set in initData.
    openList_ = std::any_cast<TaskData::List>(row.data);
    updateTaskData();
}

void Task::updateTaskData() {
    if (!list_) return;
    auto quests = taskData_->taskList[openList_];
    // Higher states come first, and the stable sort keeps quests of equal state in their given
    // order. It works on a copy, so the order in taskData_ is untouched.
    std::ranges::stable_sort(quests, std::greater(), [](const auto& quest) { return quest->State.get(); });
    list_->setDataProvider(std::move(quests));
}

}  // namespace velmor::ui
