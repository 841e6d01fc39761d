/*
 * Connects the activity model to the config tables, the game timer and the server's replies. The
 * config step fills the model and starts its time checks; after that, replies change it through
 * the three handlers, which all reach the same shared proxy.
 */
#include "core/Hub.h"
#include "platform/mvc/Facade.h"
#include "velmor/command/config/AllDefinitions.h"
#include "velmor/command/config/InitConfigCommand.h"
#include "velmor/command/gift/GiftReplies.h"
#include "velmor/command/net/ReplyTable.h"
#include "velmor/events/ActivityEvent.h"
#include "velmor/module/activityList/ActivityList.h"
#include "velmor/module/backpack/Backpack.h"
#include "velmor/module/cardList/CardList.h"
#include "velmor/module/equipList/EquipList.h"
#include "velmor/module/gameTime/GameTimer.h"
#include "velmor/module/gift/Gift.h"

namespace velmor {
namespace {

model::ActivityList& activities() {
    return Notifier::proxy<model::ActivityList>();
}

// The model gets the gift dictionary by address, so that dictionary must stay where it is for as
// long as the activities use it. Cards, items and equipment come as functions instead, which ask
// the other models at each call and so see what they hold at that moment.
void readActivities(const ConfigTables& tables) {
    activities().reset(
        tables["activity"],
        {.definitions = allDefinitions(),
         .gifts = &Notifier::proxy<model::Gift>().getGiftDict(),
         .getSameCardList = [](int id) { return Notifier::proxy<model::CardList>().getSameCardList(id); },
         .getItemObj = [](int id) { return Notifier::proxy<model::Backpack>().getItemObj(id); },
         .getSameEquipList = [](int id) { return Notifier::proxy<model::EquipList>().getSameEquipList(id); }});
    activities().listen(Notifier::proxy<model::GameTimer>(), model::GameTimer::CHECK_ACTIVITIES,
                        &model::ActivityList::checkTime);
}

// Registered with reshape, so unlike the two handlers below it returns something: the updated
// activity rows, in place of the raw reply.
model::Rows<model::ActivityObj> onTasksInfo(const Value& reply) {
    return activities().updateTaskActivity(reply["attribute"], reply["activity"]);
}

void onTaskClaimed(const Value& reply) {
    activities().finishTaskActivity(reply["activityId"].asInt(), reply["index"].asInt());
}

// updateCollectActivity is given nothing from the reply, so the gift has to be taken in first for
// the update to find the new goods in the models.
void onGoodsExchanged(const Value& reply) {
    receiveGift(reply);
    activities().updateCollectActivity();
}

}  // namespace

/// The operators' activities.
void addActivityFeature(Facade& facade) {
    facade.registerProxy<model::ActivityList>();
    hub<ConfigHandOut>().add(ConfigStep::activityList, readActivities);

    hub<ReplyTable>().reshape(ACTIVITY_TASKS_INFO, onTasksInfo);
    hub<ReplyTable>().add(Protocol_AMF::activityTask, onTaskClaimed);
    hub<ReplyTable>().add(Protocol_AMF::activityCollect, onGoodsExchanged);
}

}  // namespace velmor
