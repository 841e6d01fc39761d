/*
 * Wires up four screens: the mall, the altar, the VIP popup and the top-up popup. Each route reads
 * the player and the lists its screen shows from the proxies and passes them to createMediator.
 * The mall and the altar load their atlases first, return to the hall and have those atlases
 * entered in the release table. The two popups load nothing and name no route to return to.
 */
#include "platform/mvc/Facade.h"
#include "velmor/Config.h"
#include "velmor/command/enter/EnterLoader.h"
#include "velmor/command/enter/Gates.h"
#include "velmor/command/enter/RouteTable.h"
#include "velmor/library/ReleaseTable.h"
#include "velmor/mediator/ScreenRegistry.h"
#include "velmor/mediator/altar/AltarMediator.h"
#include "velmor/mediator/mall/MallMediator.h"
#include "velmor/mediator/topup/TopUpMediator.h"
#include "velmor/mediator/vip/VipMediator.h"
#include "velmor/module/backpack/Backpack.h"
#include "velmor/module/pay/PayList.h"
#include "velmor/module/role/RoleObj.h"
#include "velmor/module/vip/VIP.h"
#include "velmor/module/vip/VipObj.h"

namespace velmor {
namespace {

/// The mall is not rebuilt while it shows.
bool isMallClosed() {
    // The registry receives this as the mall's condition; it turns false as soon as the active
    // screen carries the mall's name.
    return hub<ScreenRegistry>().activeScreen() != MediatorEvent::MallMediator.name;
}

void enterMall(int targetItem) {
    // The same two atlases stand in the mall's release entry at the end, so a change to one list
    // has to be made in the other too.
    EnterLoader::load(
        {.fileArr = RouteFiles().atlas(Config::BG_PATH, "bg_5").plainAtlas(Config::UI_PATH, "mall")}, [targetItem] {
            // The list is read when the callback runs, not when the route is entered. targetItem
            // is captured by value, so the callback does not depend on this call's frame.
            const auto& lists = Notifier::proxy<model::Mall>().mallDiamondList();
            createMediator(MediatorEvent::MallMediator, {playerRole(), lists, targetItem}, routeTo(EnterType::HALL));
        });
}

void openAltar() {
    const auto& backpack = Notifier::proxy<model::Backpack>();
    const auto& mall = Notifier::proxy<model::Mall>();
    const ui::AltarArgs args{.role = playerRole(),
                             .badgeStacks = backpack.getBadgeList(),
                             .badgeLists = mall.mallBadgeList(),
                             .tStacks = backpack.getTList(),
                             .tLists = mall.mallTList(),
                             .sLists = mall.mallSList()};
    createMediator(MediatorEvent::AltarMediator, args, routeTo(EnterType::HALL));
}

void enterAltar() {
    EnterLoader::load({.fileArr = RouteFiles().atlas(Config::UI_PATH, "altar")}, openAltar);
}

void enterVip() {
    const auto& levels = Notifier::proxy<model::VIP>();
    const Ref<model::VipObj> reached = playerRole()->vipObj;
    // The popup opens on the level after the one reached: a BaseId of 3 asks for level 4, and a
    // player without a vipObj asks for 0 + 1 = 1.
    createMediator(MediatorEvent::VipMediator,
                   {playerRole(), levels.getVipObjByLevel((reached ? reached->BaseId : 0) + 1), levels.getVipList()});
}

void enterTopUp() {
    createMediator(MediatorEvent::TopupMediator, {.methods = Notifier::proxy<model::PayList>().getPayList(),
                                                  .role = playerRole(),
                                                  .levels = Notifier::proxy<model::VIP>().getVipList()});
}

}  // namespace

/// The mall and altar screens, and the VIP and top-up popups.
void addMallScreensFeature(Facade&) {
    auto& screens = hub<ScreenRegistry>();
    screens.add<MallMediator>(MediatorEvent::MallMediator, isMallClosed);
    screens.add<AltarMediator>(MediatorEvent::AltarMediator);
    screens.add<VipMediator>(MediatorEvent::VipMediator);
    screens.add<TopUpMediator>(MediatorEvent::TopupMediator);

    auto& routes = hub<RouteTable>();
    routes.add(EnterType::MALL, enterMall);
    routes.add(EnterType::ALTAR, enterAltar);
    routes.add(EnterType::VIP, enterVip);
    routes.add(EnterType::TOPUP, enterTopUp);

    hub<ReleaseTable>().add(MediatorEvent::MallMediator, {.atlases = {"bg_5", "mall"}});
    hub<ReleaseTable>().add(MediatorEvent::AltarMediator, {.atlases = {"altar"}});
}

}  // namespace velmor
