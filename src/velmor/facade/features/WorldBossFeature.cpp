/*
 * Connects the world boss model to the hub: one configuration step fills its award data, and three
 * server replies update it or read it back. The handlers keep no state of their own; they look the
 * model up through boss() on each call, so it has to be registered before any of them runs.
 */
#include "core/Hub.h"
#include "core/text/Langage.h"
#include "platform/mvc/Facade.h"
#include "velmor/command/config/AllDefinitions.h"
#include "velmor/command/config/InitConfigCommand.h"
#include "velmor/command/net/ReplyTable.h"
#include "velmor/events/ActivityEvent.h"
#include "velmor/events/AlertEvent.h"
#include "velmor/module/gameTime/GameTimer.h"
#include "velmor/module/staticData/StaticData.h"
#include "velmor/module/worldBoss/WorldBoss.h"

namespace velmor {
namespace {

constexpr int kTextInspireFailed = 3549;
constexpr std::size_t kWorldBossRow = 1;  // of boss.dat, whatever its id

model::WorldBoss& boss() {
    return Notifier::proxy<model::WorldBoss>();
}

void readAwards(const ConfigTables& tables) {
    boss().reset(tables["bossreward"], allDefinitions());
}

Ref<model::WorldBossObj> onBossInfo(const Value& reply) {
    const auto event = Notifier::proxy<model::StaticData>().getEveryDayAcList().at(kWorldBossRow);
    // The model is updated before its object is handed back, so the returned object follows this
    // reply, the server time and the event row.
    boss().update(reply, Notifier::proxy<model::GameTimer>().serverTime(), *event);
    return boss().getWorldBossObj();
}

void onInspired(const Value& reply) {
    // Only result 1 counts as success and passes the reply's type on; any other value leaves the
    // model alone and shows a tip.
    if (reply["result"] == 1) {
        boss().inspire(reply["type"].asText());
    } else {
        showTip(tr(kTextInspireFailed));
    }
}

void onCooldownCleared(const Value& /*reply*/) {
    boss().getWorldBossObj()->cdTime = 0;
}

}  // namespace

void addWorldBossFeature(Facade& facade) {
    facade.registerProxy<model::WorldBoss>();
    hub<ConfigHandOut>().add(ConfigStep::worldBoss, readAwards);

    hub<ReplyTable>().reshape(WORLD_BOSS_INFO, onBossInfo);
    hub<ReplyTable>().add(Protocol_AMF::worldBossInspire, onInspired);
    hub<ReplyTable>().add(Protocol_AMF::worldBosscleanCD, onCooldownCleared);
}

}  // namespace velmor
