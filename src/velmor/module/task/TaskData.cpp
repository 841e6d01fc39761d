/*
 * Picks one day's quests by thinning out a copy, so the seven-day list itself stays whole and its
 * order is kept.
 */
#include "velmor/module/task/TaskData.h"

namespace velmor::model {

Rows<TaskObj> TaskData::questsOfDay(int day) const {
    Rows<TaskObj> quests = taskList[kSevenDay];
    std::erase_if(quests, [day](const Ref<TaskObj>& quest) { return quest->StarLevel != day; });
    return quests;
}

}  // namespace velmor::model
