/*
 * Opens the list of timed events, the two boss events and the activities popup. enterEvent is the
 * gate for a chosen event: it checks the event and the player's level, then picks a screen by
 * BaseId. Both boss screens load an atlas first, replace the event list only when the load is
 * done, and lead back to the hall. The activities popup opens directly from local data, and the
 * event list also receives the server time.
 */
#include "platform/mvc/Facade.h"
#include "platform/value/Number.h"
#include "platform/value/Text.h"
#include "velmor/CheckCardProperty.h"
#include "velmor/Config.h"
#include "velmor/command/enter/EnterLoader.h"
#include "velmor/command/enter/Gates.h"
#include "velmor/command/enter/RouteTable.h"
#include "velmor/events/ActivityEvent.h"
#include "velmor/library/ReleaseTable.h"
#include "velmor/mediator/ScreenRegistry.h"
#include "velmor/mediator/activity/ActivityListMediator.h"
#include "velmor/mediator/everyDayAc/BossInvadeMediator.h"
#include "velmor/mediator/everyDayAc/EverydayAcListMediator.h"
#include "velmor/mediator/everyDayAc/WorldBossMediator.h"
#include "velmor/module/activityList/ActivityList.h"
#include "velmor/module/backpack/Backpack.h"
#include "velmor/module/barrier/Barrier.h"
#include "velmor/module/gameTime/GameTimer.h"
#include "velmor/module/role/RoleObj.h"
#include "velmor/module/staticData/StaticData.h"
#include "velmor/module/user/DayObj.h"

namespace velmor {
namespace {

using model::EveryDayAcListObj;

void enterEventList() {
    createMediator(MediatorEvent::EverydayAcMediator, {Notifier::proxy<model::StaticData>().getEveryDayAcList(),
                                                       Notifier::proxy<model::GameTimer>().serverTime()});
}

/// Ids that name no level are left out.
model::Rows<model::LevelObj> ladderOf(const EveryDayAcListObj& event) {
    model::Rows<model::LevelObj> ladder;
    // Data holds level ids separated by bars, and their order is kept. For example, "101|102|999"
    // gives the levels 101 and 102 if 999 names no level.
    for (const std::string& id : split(event.Data, "|")) {
        if (const auto level = Notifier::proxy<model::Barrier>().getLevelObj(parseInt(id))) ladder.push_back(level);
    }
    return ladder;
}

void enterInvasion(const Ref<EveryDayAcListObj>& event) {
    // The event is captured as a Ref by value, so it stays alive until the load has finished.
    EnterLoader::load({.fileArr = RouteFiles().atlas(Config::UI_PATH, "bossInvade")}, [event] {
        // The event list is removed only here, so it stays up while the files load and is gone
        // before the new screen is created.
        removeMediator(MediatorEvent::EverydayAcMediator);
        createMediator(MediatorEvent::ActivityBossInvadeMediator,
                       {ladderOf(*event), playerRole()->dayObj->bossinvade.get(), event}, routeTo(EnterType::HALL));
    });
}

void enterWorldBoss(const Ref<EveryDayAcListObj>& event) {
    // The callback receives the WORLD_BOSS_INFO reply as a WorldBossObj, which the screen needs
    // besides the event itself.
    const auto open = [event](const Ref<model::WorldBossObj>& boss) {
        removeMediator(MediatorEvent::EverydayAcMediator);
        createMediator(MediatorEvent::ActivityWorldBossMediator, {event, boss}, routeTo(EnterType::HALL));
    };
    // The atlas and the boss data are fetched in one load, and the boss id is sent as the
    // request's argument.
    EnterLoader::load({.fileArr = RouteFiles().atlas(Config::UI_PATH, "worldBoss"), .data = {ui::WorldBoss::kBossId}},
                      WORLD_BOSS_INFO, open);
}

void enterEvent(const Ref<EveryDayAcListObj>& event) {
    // The null check must come first because the level check dereferences the event. A true result
    // from the level check means that the player may not enter.
    if (!event || CheckCardProperty::level(playerRole()->Level, event->Level)) return;
    // An event whose BaseId matches neither constant passes the checks but opens nothing.
    if (event->BaseId == EveryDayAcListObj::kBossInvasion) enterInvasion(event);
    if (event->BaseId == EveryDayAcListObj::kWorldBoss) enterWorldBoss(event);
}

void enterActivities() {
    auto& activities = Notifier::proxy<model::ActivityList>();
    // Brings the activities up to date before the active ones are read for the popup just below.
    activities.initActivity();
    createMediator(MediatorEvent::ActivityListMediator, {playerRole(), activities.getActivateActivityList(),
                                                         Notifier::proxy<model::Backpack>().getItemList()});
}

}  // namespace

/// The timed events' list and screens, and the popup of the operators' activities.
void addEventScreensFeature(Facade&) {
    // A static flag set when the feature is added, not each time the screen opens, so a later
    // change to it lasts across openings.
    ui::WorldBoss::SHOWRULE = true;

    auto& screens = hub<ScreenRegistry>();
    screens.add<EverydayAcListMediator>(MediatorEvent::EverydayAcMediator);
    screens.add<BossInvadeMediator>(MediatorEvent::ActivityBossInvadeMediator);
    screens.add<WorldBossMediator>(MediatorEvent::ActivityWorldBossMediator);
    screens.add<ActivityListMediator>(MediatorEvent::ActivityListMediator);

    auto& routes = hub<RouteTable>();
    routes.add(EnterType::EVERYDAYAC_LIST, enterEventList);
    routes.add(EnterType::ACTIVITY_CONTENT, enterEvent);
    routes.add(EnterType::ACTIVITY_LIST, enterActivities);

    // The atlas names repeat those loaded in enterInvasion and enterWorldBoss and must be changed
    // together with them.
    hub<ReleaseTable>().add(MediatorEvent::ActivityBossInvadeMediator, {.atlases = {"bossInvade"}});
    hub<ReleaseTable>().add(MediatorEvent::ActivityWorldBossMediator, {.atlases = {"worldBoss"}});
}

}  // namespace velmor
