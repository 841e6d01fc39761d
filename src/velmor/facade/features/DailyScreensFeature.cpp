/*
 * Connects the daily popups to the routes that open them and to the replies that pay out their
 * rewards. Each enter function collects the current role, lists and dictionaries from the proxies
 * and passes them to createMediator under a screen name, and that name must also be in the
 * ScreenRegistry. Only the day check loads files first, and its atlas is listed for release under
 * the same screen name. Replies take a separate path: two go to the shared receiveGift and one to
 * onVipGift.
 */
#include "platform/mvc/Facade.h"
#include "velmor/Config.h"
#include "velmor/command/enter/EnterLoader.h"
#include "velmor/command/enter/Gates.h"
#include "velmor/command/enter/RouteTable.h"
#include "velmor/command/gift/GiftReplies.h"
#include "velmor/command/net/ReplyTable.h"
#include "velmor/library/ReleaseTable.h"
#include "velmor/mediator/ScreenRegistry.h"
#include "velmor/mediator/dayCheck/DayCheckMediator.h"
#include "velmor/mediator/goldActivity/GoldMediator.h"
#include "velmor/mediator/task/TaskMediator.h"
#include "velmor/mediator/task/WeekMediator.h"
#include "velmor/mediator/timingAward/TimingAwardMediator.h"
#include "velmor/module/gift/Gift.h"
#include "velmor/module/net/Protocol_AMF.h"
#include "velmor/module/role/RoleObj.h"
#include "velmor/module/staticData/StaticData.h"
#include "velmor/module/task/Task.h"
#include "velmor/module/vip/VIP.h"

namespace velmor {
namespace {

void enterTask() {
    createMediator(MediatorEvent::TaskMediator, {Notifier::proxy<model::Task>().taskData()});
}

void enterWeekActivity() {
    createMediator(MediatorEvent::ActivityWeekMediator, {playerRole(), Notifier::proxy<model::Task>().taskData()});
}

void enterDayCheck() {
    // The popup is created in the callback, once its atlas has been loaded. The role, VIP list and
    // honour ranks are read there too, so the popup gets their state at that moment and not the
    // state at the time of the request.
    EnterLoader::load({.fileArr = RouteFiles().atlas(Config::UI_PATH, "dayCheck")}, [] {
        createMediator(MediatorEvent::DayCheckMediator, {playerRole(), Notifier::proxy<model::VIP>().getVipList(),
                                                         Notifier::proxy<model::StaticData>().getRankHonourDict()});
    });
}

void enterTimingAward() {
    createMediator(MediatorEvent::TimingAwardMediator,
                   {playerRole(), Notifier::proxy<model::StaticData>().getTimingAwardList(),
                    Notifier::proxy<model::Gift>().getGiftDict()});
}

void enterGoldActivity() {
    // The role is dereferenced here to reach dayObj, so this route needs a player who is already
    // logged in.
    createMediator(MediatorEvent::ActivityGoldMediator, {playerRole(), playerRole()->dayObj});
}

void onVipGift(const Value& reply) {
    // The reply names the gift only by id, and the stamina amount comes from the local gift
    // definition. An id without a definition shows nothing.
    const auto gift = Notifier::proxy<model::Gift>().getGiftObj(reply["giftId"].asInt());
    if (gift) floatStamina(gift->Stamina);
}

}  // namespace

/// The popups in which the player claims something every day: quests, the day check, timed awards and the gold tree.
void addDailyScreensFeature(Facade&) {
    hub<ScreenRegistry>().add<TaskMediator>(MediatorEvent::TaskMediator);
    hub<ScreenRegistry>().add<WeekMediator>(MediatorEvent::ActivityWeekMediator);
    hub<ScreenRegistry>().add<DayCheckMediator>(MediatorEvent::DayCheckMediator);
    hub<ScreenRegistry>().add<TimingAwardMediator>(MediatorEvent::TimingAwardMediator);
    hub<ScreenRegistry>().add<GoldMediator>(MediatorEvent::ActivityGoldMediator);

    hub<RouteTable>().add(EnterType::TASK, enterTask);
    hub<RouteTable>().add(EnterType::ACTIVITY_WEEK, enterWeekActivity);
    hub<RouteTable>().add(EnterType::DAYCHECK, enterDayCheck);
    hub<RouteTable>().add(EnterType::TIMINGAWARD, enterTimingAward);
    hub<RouteTable>().add(EnterType::ACTIVITY_GOLD, enterGoldActivity);

    hub<ReplyTable>().add(Protocol_AMF::getLoginGift, receiveGift);
    // The day gift has its own handler, which only floats the stamina gained, while the login and
    // timed awards share receiveGift.
    hub<ReplyTable>().add(Protocol_AMF::getDayGift, onVipGift);
    hub<ReplyTable>().add(Protocol_AMF::timingAward, receiveGift);

    // The atlas name has to match the one loaded in enterDayCheck, or the loaded atlas would not
    // be the one listed for release.
    hub<ReleaseTable>().add(MediatorEvent::DayCheckMediator, {.atlases = {"dayCheck"}});
}

}  // namespace velmor
