/*
 * Opens the arena, pancratium, battleground, domain and leaderboard screens. The first three share
 * a template that tests a level, loads the stadium atlas with the mode's state and then builds the
 * screen. The domain follows the same path in a function of its own, because it adds a rank gate
 * and a tab. The leaderboards open at once with nothing but the player.
 */
#include "platform/mvc/Facade.h"
#include "velmor/CheckCardProperty.h"
#include "velmor/Config.h"
#include "velmor/command/enter/EnterLoader.h"
#include "velmor/command/enter/Gates.h"
#include "velmor/command/enter/RouteTable.h"
#include "velmor/command/net/ReplyTable.h"
#include "velmor/command/pvp/PvpReplies.h"
#include "velmor/events/PvpEvent.h"
#include "velmor/library/ReleaseTable.h"
#include "velmor/mediator/ScreenRegistry.h"
#include "velmor/mediator/pvp/AreaMediator.h"
#include "velmor/mediator/pvp/ArenaMediator.h"
#include "velmor/mediator/pvp/BattlegroundMediator.h"
#include "velmor/mediator/pvp/PancratiumMediator.h"
#include "velmor/mediator/pvp/RankingMediator.h"
#include "velmor/module/role/RoleObj.h"
#include "velmor/module/staticData/StaticData.h"

namespace velmor {
namespace {

// The atlas names are constants because each is used twice, once for loading and once in the
// release table, and the two must agree.
constexpr char kStadiumAtlas[] = "bg_7";
constexpr char kThroneRoomAtlas[] = "bg_2";

/// The three modes that are fought in the stadium. Their fights return by the same route.
template <class State, class Args>
void addStadiumMode(Route<> route, std::string_view levelSetting, Topic<State> info, MediatorName<Args> screen) {
    // The route outlives this call, so everything is captured by copy. A copied string_view still
    // points at the caller's characters, which is why levelSetting has to be a string literal or
    // something else that lives as long as the route.
    hub<RouteTable>().add(route, [=] {
        // The gate comes before the loader, so a player who is refused loads nothing.
        if (!passesLevelGate(levelSetting)) return;
        EnterLoader::load({.fileArr = RouteFiles().atlas(Config::BG_PATH, kStadiumAtlas)}, info,
                          [=](const State& state) {
                              createMediator(screen, {playerRole(), state}, routeTo(EnterType::HALL));
                              // Set only when the screen opens, so an entry stopped at the gate
                              // leaves the earlier callback in place.
                              CombatCallback::data = {routeTo(route)};
                          });
    });
    hub<ReleaseTable>().add(screen, {.atlases = {kStadiumAtlas}});
}

bool passesRankGate() {
    const auto player = playerRole();
    const int needed = Config::getGameConfig("Domain_Rank");
    const int name = Notifier::proxy<model::StaticData>().getRankName(needed, player->Camp);
    // The rule answers true when the rank is not enough, hence the negation.
    return !CheckCardProperty::rank(player->Rank, needed, name);
}

void enterArea(int tab) {
    // The gates run from left to right, and the rank is not tested once the level has been
    // refused.
    if (!passesLevelGate("Domain_Level") || !passesRankGate()) return;
    const auto open = [tab](const model::DomainState& state) {
        const auto& seatTable = Notifier::proxy<model::StaticData>().getDomainDict();
        createMediator(MediatorEvent::AreaMediator, {playerRole(), state, seatTable, tab}, routeTo(EnterType::HALL));
    };
    EnterLoader::load({.fileArr = RouteFiles().atlas(Config::BG_PATH, kThroneRoomAtlas)}, DOMAIN_INFO, open);
}

}  // namespace

/// The arena, the pancratium, the domain, the battleground and the leaderboards.
void addPvpFeature(Facade&) {
    hub<ScreenRegistry>().add<ArenaMediator>(MediatorEvent::ArenaMediator);
    hub<ScreenRegistry>().add<PancratiumMediator>(MediatorEvent::PancratiumMediator);
    hub<ScreenRegistry>().add<AreaMediator>(MediatorEvent::AreaMediator);
    hub<ScreenRegistry>().add<BattlegroundMediator>(MediatorEvent::BattlegroundMediator);
    hub<ScreenRegistry>().add<RankingMediator>(MediatorEvent::RankingMediator);

    addStadiumMode(EnterType::ARENA, "Arena_Level", ARENA_INFO, MediatorEvent::ArenaMediator);
    // The names differ between the layers: the pancratium runs on the abattoir's level setting and
    // topic, and the battleground below on those of the war.
    addStadiumMode(EnterType::PANCRATIUM, "Abattoir_Level", ABATTOIR_INFO, MediatorEvent::PancratiumMediator);
    addStadiumMode(EnterType::BATTLEGROUND, "War_Level", ALLWAR_INFO, MediatorEvent::BattlegroundMediator);
    hub<RouteTable>().add(EnterType::AREA, enterArea);
    hub<ReleaseTable>().add(MediatorEvent::AreaMediator, {.atlases = {kThroneRoomAtlas}});
    hub<RouteTable>().add(EnterType::RANKING, [] { createMediator(MediatorEvent::RankingMediator, {playerRole()}); });

    addPvpReplies(hub<ReplyTable>());
}

}  // namespace velmor
