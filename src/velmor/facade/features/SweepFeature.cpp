/*
 * Opens the sweep screen for a level of the campaign or the tower, and binds the sweep's command
 * and reply. The route picks one of two proxies by the type of the sweep and resets it with the
 * level and the player. After that the code works through WipeOutBase, whichever of the two was
 * chosen.
 */
#include "platform/mvc/Facade.h"
#include "velmor/command/enter/Gates.h"
#include "velmor/command/enter/RouteTable.h"
#include "velmor/command/net/ReplyTable.h"
#include "velmor/command/wipeOut/SweepReply.h"
#include "velmor/command/wipeOut/WipeoutCommand.h"
#include "velmor/library/ReleaseTable.h"
#include "velmor/mediator/ScreenRegistry.h"
#include "velmor/mediator/wipeOut/WipeOutMediator.h"
#include "velmor/module/barrier/Barrier.h"
#include "velmor/module/tower/Tower.h"
#include "velmor/module/wipeOut/WipeOutBarrier.h"
#include "velmor/module/wipeOut/WipeOutTower.h"

namespace velmor {
namespace {

void enterWipeOut(const route::WipeOut& sweep) {
    // Tested first, so a refused player leaves no sweep proxy behind.
    if (!passesLevelGate("Wipeout_Level")) return;
    // A route is not handed the facade, and the proxy is registered on entry rather than at
    // start-up, so the current facade is fetched here.
    Facade& facade = Facade::current();
    const bool isTower = sweep.type == route::WipeOut::Type::tower;
    if (isTower) {
        facade.registerProxy<model::WipeOutTower>().reset(sweep.barrier_id, playerRole(),
                                                          Notifier::proxy<model::Tower>().getTowerList());
    } else {
        const auto getLevelObj = [](int id) { return Notifier::proxy<model::Barrier>().getLevelObj(id); };
        facade.registerProxy<model::WipeOutBarrier>().reset(sweep.barrier_id, playerRole(), getLevelObj);
    }
    // The proxy is looked up by its base type, so one of the branches above must have registered
    // and reset it before these arguments are built.
    createMediator(MediatorEvent::WipeOutMediator,
                   {playerRole(), isTower, Notifier::proxy<model::WipeOutBase>().wipeOutObj(), sweep.maxCount});
}

}  // namespace

/// Winning cleared levels of the campaign and the tower again without their fights.
void addSweepFeature(Facade& facade) {
    facade.registerCommand<WipeoutCommand>(WIPEOUT);

    hub<ScreenRegistry>().add<WipeOutMediator>(MediatorEvent::WipeOutMediator);
    hub<RouteTable>().add(EnterType::WIPEOUT, enterWipeOut);
    // Entered under the base's name, so one entry covers both kinds of sweep.
    hub<ReleaseTable>().add(MediatorEvent::WipeOutMediator, {.proxy = model::WipeOutBase::NAME});
    hub<ReplyTable>().reshape(SWEPT, readSweep);
}

}  // namespace velmor
