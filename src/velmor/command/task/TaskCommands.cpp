/*
 * Passes quest data from replies on to the task model, first as a whole list, later as single
 * changes.
 */
#include "velmor/command/task/TaskCommands.h"

#include "velmor/command/enter/Gates.h"
#include "velmor/module/task/Task.h"

namespace velmor {

void InitTaskListCommand::execute(const Value& quests) {
    proxy<model::Task>().initTask(quests, playerRole());
}

void UpdateTaskDataCommand::execute(const Value& section) {
    auto& quests = proxy<model::Task>();
    // Removal comes before the updates; a missing `del` skips it.
    if (section["del"].isTrue()) quests.removeTaskObj(section["del"].asInt());
    for (const auto& [id, progress] : section["update"].entries()) quests.updateTaskObj(parseInt(id), progress.asInt());
}

}  // namespace velmor
