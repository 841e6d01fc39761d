#pragma once

#include <array>

#include "velmor/module/task/TaskObj.h"

namespace velmor::model {

/// The quests that the player has now.
class TaskData : public Record {
public:
    /// The indexes of `taskList`, which are also the keys of the server's lists.
    enum List { kMain, kDaily, kSevenDay, kAchievements, kListCount };

    /// Each list in the order in which its quests were added.
    std::array<Rows<TaskObj>, kListCount> taskList;
    /// Every row of the table.
    Dict<TaskObj> taskDict;
    /// The listed quests that may be claimed, without the seven-day ones.
    Observable<int> taskNewCount{*this, "taskNewCount"};

    /// The listed seven-day quests of a day, from 1.
    Rows<TaskObj> questsOfDay(int day) const;
};

}  // namespace velmor::model
