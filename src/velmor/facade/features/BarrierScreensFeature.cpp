/*
 * Opens the campaign map, the two popups before a fight and the formation screen. Each route loads
 * its art or asks the server first, then reads the models in the callback and creates its
 * mediator. The release rows name the same atlases as the routes, so a change to one list needs
 * the other changed too.
 */
#include "platform/mvc/Facade.h"
#include "velmor/Config.h"
#include "velmor/command/app/LifecycleCommands.h"
#include "velmor/command/barrier/HelpListReply.h"
#include "velmor/command/enter/EnterLoader.h"
#include "velmor/command/enter/Gates.h"
#include "velmor/command/enter/RouteTable.h"
#include "velmor/command/net/ReplyTable.h"
#include "velmor/library/ReleaseTable.h"
#include "velmor/mediator/ScreenRegistry.h"
#include "velmor/mediator/barrier/BarrierFormationMediator.h"
#include "velmor/mediator/barrier/BarrierMediator.h"
#include "velmor/mediator/barrier/PlayMediator.h"
#include "velmor/mediator/formation/FormationMediator.h"
#include "velmor/module/barrier/Barrier.h"
#include "velmor/module/cardList/CardList.h"
#include "velmor/module/formation/Formation.h"

namespace velmor {
namespace {

// Shared by both formation routes, so the two popups always ask for the same sound and atlas.
RouteFiles formationFiles() {
    return RouteFiles().file(Config::INTERFACE_SOUND_PATH, "interface2.mp3").atlas(Config::UI_PATH, "embattle");
}

void enterBarrier() {
    EnterLoader::load({.fileArr = RouteFiles().atlas(Config::BG_PATH, "bg_1")}, [] {
        const auto& campaign = Notifier::proxy<model::Barrier>();
        createMediator(MediatorEvent::BarrierMediator,
                       {campaign.getGeneralBarrierList(), campaign.getEliteBarrierList(), playerRole()},
                       routeTo(EnterType::HALL));
    });
}

// The level id goes out with the HELP_LIST request, and the popup opens for the barrier_id that
// comes back in the answer. The callback can take a HelpList because the reshape row for
// HELP_LIST, added below, turns the raw reply into one.
void enterPlay(int levelId) {
    EnterLoader::load({.data = {levelId}}, HELP_LIST, [](const HelpList& helpers) {
        createMediator(MediatorEvent::PlayMediator, {playerRole(), helpers.barrier_id, helpers.friendList,
                                                     Notifier::proxy<model::Formation>().formationObj()});
    });
}

// The choice is copied into the callback, since the reference may no longer be valid when the
// files have loaded. It carries the helping friend and the level from the popup before.
void enterBarrierFormation(const route::BarrierFormation& choice) {
    EnterLoader::load({.fileArr = formationFiles()}, [choice] {
        createMediator(MediatorEvent::BarrierFormationMediator,
                       {.formation = Notifier::proxy<model::Formation>().formationObj(),
                        .role = playerRole(),
                        .friendObj = choice.friendObj,
                        .barrier_id = choice.barrier_id});
    });
}

// The same formation and role as in the route above, but with the cards that can be put in the
// team, and with no friend or level because no fight follows from here.
void enterFormation() {
    EnterLoader::load({.fileArr = formationFiles()}, [] {
        createMediator(MediatorEvent::FormationMediator,
                       {.formation = Notifier::proxy<model::Formation>().formationObj(),
                        .role = playerRole(),
                        .cards = Notifier::proxy<model::CardList>().getFormationCardList()});
    });
}

}  // namespace

/// The campaign map, the two popups on the way into its fights, and the team's formation.
void addBarrierScreensFeature(Facade&) {
    hub<ScreenRegistry>().add<BarrierMediator>(MediatorEvent::BarrierMediator);
    hub<ScreenRegistry>().add<PlayMediator>(MediatorEvent::PlayMediator);
    hub<ScreenRegistry>().add<BarrierFormationMediator>(MediatorEvent::BarrierFormationMediator);
    hub<ScreenRegistry>().add<FormationMediator>(MediatorEvent::FormationMediator);

    hub<RouteTable>().add(EnterType::BARRIER, enterBarrier);
    hub<RouteTable>().add(EnterType::PLAY, enterPlay);
    hub<RouteTable>().add(EnterType::BARRIERFROMATION, enterBarrierFormation);
    hub<RouteTable>().add(EnterType::FORMATION, enterFormation);

    // Both formation popups free their art. The slide sound that comes with it is named among the atlases, where no
    // atlas of that name is ever loaded, so the sound stays for the next visit.
    const ReleaseTable::Row formationArt{.atlases = {"embattle", "interface2"}};
    hub<ReleaseTable>().add(MediatorEvent::BarrierMediator, {.atlases = {"bg_1"}});
    // Either popup frees the shared atlas when its row is applied. The other can still open
    // afterwards, because each route asks for formationFiles again on every entry.
    hub<ReleaseTable>().add(MediatorEvent::BarrierFormationMediator, formationArt);
    hub<ReleaseTable>().add(MediatorEvent::FormationMediator, formationArt);

    // Without this row enterPlay would have no HelpList to open its popup with.
    hub<ReplyTable>().reshape(HELP_LIST, readHelpList);
    // The function itself is handed over, to be called later; nothing is forgotten at this point.
    hub<ViewMemories>().add(ui::Barrier::forget);
}

}  // namespace velmor
