/*
 * Opens the hall and supplies everything it shows. enterHall gathers the role, mail, tasks, timed
 * events and activities from several proxies at the time of the call, so those proxies must be
 * registered before the route is used. The rest ties in the invitation code reply and clears what
 * the map remembers of its position.
 */
#include "platform/mvc/Facade.h"
#include "velmor/command/app/LifecycleCommands.h"
#include "velmor/command/enter/Gates.h"
#include "velmor/command/enter/RouteTable.h"
#include "velmor/command/gift/GiftReplies.h"
#include "velmor/command/net/ReplyTable.h"
#include "velmor/mediator/ScreenRegistry.h"
#include "velmor/mediator/hall/HallMediator.h"
#include "velmor/module/activityList/ActivityList.h"
#include "velmor/module/backpack/Backpack.h"
#include "velmor/module/email/Email.h"
#include "velmor/module/item/ItemID.h"
#include "velmor/module/staticData/StaticData.h"
#include "velmor/module/task/Task.h"
#include "velmor/ui/hall/Map.h"

namespace velmor {
namespace {

void enterHall() {
    const auto& staticData = Notifier::proxy<model::StaticData>();
    const auto& tasks = Notifier::proxy<model::Task>();
    // The fields are named because the hall takes many values, some of similar type. Designated
    // initializers must follow the order in which the argument type declares its members.
    createMediator(MediatorEvent::HallMediator,
                   {.role = playerRole(),
                    .emailVO = Notifier::proxy<model::Email>().emailVO(),
                    .taskData = tasks.taskData(),
                    .staticObj = staticData.staticObj(),
                    .timedAwards = staticData.getTimingAwardList(),
                    .timedEvents = staticData.getEveryDayAcList(),
                    .luckyHammer = Notifier::proxy<model::Backpack>().getItemObj(model::ItemID::LuckHammer),
                    .sevenDayQuests = tasks.taskList()[model::TaskData::kSevenDay],
                    .runningActivities = Notifier::proxy<model::ActivityList>().getActivateActivityList()});
}

}  // namespace

/// The hall with its settings.
void addHallFeature(Facade&) {
    hub<ScreenRegistry>().add<HallMediator>(MediatorEvent::HallMediator);
    hub<RouteTable>().add(EnterType::HALL, enterHall);
    // An invitation code pays out like a login gift, so it goes through the shared receiveGift.
    hub<ReplyTable>().add(Protocol_AMF::invitationCode, receiveGift);
    // mapX is static and outlives the hall screen. Without this entry a position left by one
    // session would carry over after the view memories are cleared.
    hub<ViewMemories>().add([] { ui::Map::mapX = 0; });
}

}  // namespace velmor
