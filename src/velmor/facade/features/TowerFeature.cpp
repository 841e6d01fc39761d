/*
 * Sets up the tower: its table, its screen and the form of its replies. The reply table turns the
 * answers for TOWER_INFO and TOWER_WAS_RESET into a TowerState, which is what the callback in
 * enterTower receives. Entering tests the level, loads two atlases along with that state and then
 * builds the screen.
 */
#include "core/Hub.h"
#include "platform/mvc/Facade.h"
#include "velmor/Config.h"
#include "velmor/command/config/AllDefinitions.h"
#include "velmor/command/config/InitConfigCommand.h"
#include "velmor/command/enter/EnterLoader.h"
#include "velmor/command/enter/Gates.h"
#include "velmor/command/enter/RouteTable.h"
#include "velmor/command/net/ReplyTable.h"
#include "velmor/events/TowerEvent.h"
#include "velmor/library/ReleaseTable.h"
#include "velmor/mediator/ScreenRegistry.h"
#include "velmor/mediator/tower/TowerMediator.h"
#include "velmor/module/tower/Tower.h"

namespace velmor {
namespace {

model::Tower& tower() {
    return Notifier::proxy<model::Tower>();
}

void readTower(const ConfigTables& tables) {
    tower().reset(tables["tower"], allDefinitions());
}

// Only the towerInfo part of a reply is read, and both reshaping functions go through here, so the
// two replies must carry it in the same form.
model::TowerState towerStateOf(const Value& reply) {
    return model::Tower::stateOf(reply["towerInfo"]);
}

// Does more than reshape the reply: it also sends TOWER_RESET_FLOOR with the new state, before
// that state is returned to the reply table.
model::TowerState onFloorReset(const Value& reply) {
    const model::TowerState state = towerStateOf(reply);
    Notifier::send(TOWER_RESET_FLOOR, {.roleObj = playerRole(),
                                       .state = state,
                                       .totalLevel = Config::TrainTotalLevel,
                                       .towerList = tower().getTowerList()});
    return state;
}

void enterTower() {
    // A player below the level leaves here, before anything is loaded or asked for.
    if (!passesLevelGate("Tower_Level")) return;
    const auto files =
        RouteFiles().atlas(Config::SKILL_PATH, ui::Tower::kDoorAtlas).plainAtlas(Config::UI_PATH, "tower");
    EnterLoader::load({.fileArr = files}, TOWER_INFO, [](const model::TowerState& state) {
        createMediator(MediatorEvent::TowerMediator, {playerRole(), state, tower().getTowerFloorDict()},
                       routeTo(EnterType::HALL));
        // The screen itself returns to the hall, but a fight started from it returns to the tower.
        CombatCallback::data = {routeTo(EnterType::TOWER)};
    });
}

}  // namespace

void addTowerFeature(Facade& facade) {
    facade.registerProxy<model::Tower>();
    hub<ConfigHandOut>().add(ConfigStep::tower, readTower);

    hub<ScreenRegistry>().add<TowerMediator>(MediatorEvent::TowerMediator);
    hub<RouteTable>().add(EnterType::TOWER, enterTower);
    hub<ReleaseTable>().add(MediatorEvent::TowerMediator, {.atlases = {ui::Tower::kDoorAtlas, "tower"}});

    hub<ReplyTable>().reshape(TOWER_INFO, towerStateOf);
    hub<ReplyTable>().reshape(TOWER_WAS_RESET, onFloorReset);
}

}  // namespace velmor
