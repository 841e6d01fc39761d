/*
 * Works out the figures that follow from the server's mode reports and leaves the reports
 * themselves unchanged.
 */
#include "velmor/module/pvp/PvpState.h"

#include <algorithm>
#include <cmath>

#include "platform/value/Number.h"
#include "velmor/module/role/RoleObj.h"

namespace velmor::model {
namespace {

constexpr double kSecondsAMinute = 60;
constexpr std::size_t kChallengersShown = 6;

}  // namespace

int UncollectedHonour::amount() const {
    // With `initHonour` 10, `getTime` 150 and `honour` 5, two full minutes add 10, so the result
    // is 20.
    return toInt(initHonour + std::floor(getTime / kSecondsAMinute) * honour);
}

std::vector<Ref<RoleObj>> ArenaState::challengers() const {
    // A copy is sorted, so the stored list keeps its own order.
    auto roles = challengeList;
    std::ranges::sort(roles, {}, &RoleObj::Ranking);
    roles.resize(std::min(roles.size(), kChallengersShown));
    return roles;
}

double BattlegroundState::firstCampShare() const {
    const double total = camp[0] + camp[1];
    return total > 0 ? camp[0] / total : 0;
}

}  // namespace velmor::model
