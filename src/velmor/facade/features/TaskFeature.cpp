/*
 * Registers the quest proxy and its commands, fills the proxy from the quest table and shows the
 * stamina gained when a quest is claimed.
 */
#include "core/Hub.h"
#include "platform/mvc/Facade.h"
#include "velmor/command/config/AllDefinitions.h"
#include "velmor/command/config/InitConfigCommand.h"
#include "velmor/command/gift/GiftReplies.h"
#include "velmor/command/net/ReplyTable.h"
#include "velmor/command/task/TaskCommands.h"
#include "velmor/events/TaskEvent.h"
#include "velmor/module/task/Task.h"

namespace velmor {
namespace {

void readQuests(const ConfigTables& tables) {
    Notifier::proxy<model::Task>().reset(tables["quest"], allDefinitions());
}

void onQuestClaimed(const Value& reply) {
    // The reply gives the id of the claimed quest under quest.del. If the dictionary has no such
    // quest, nothing is shown.
    const auto quest = model::lookUp(Notifier::proxy<model::Task>().taskDict(), reply["quest"]["del"].asInt());
    if (quest) floatStamina(quest->AwardStamina);
}

}  // namespace

/// The quests.
void addTaskFeature(Facade& facade) {
    facade.registerProxy<model::Task>();

    facade.registerCommand<InitTaskListCommand>(INIT_TASK_LIST);
    facade.registerCommand<UpdateTaskDataCommand>(UPDATE_TASK_DATA);

    hub<ConfigHandOut>().add(ConfigStep::task, readQuests);
    hub<ReplyTable>().add(Protocol_AMF::taskFinish, onQuestClaimed);
}

}  // namespace velmor
