#pragma once

#include <array>
#include <vector>

#include "core/Platform.h"
#include "platform/value/Value.h"

/// What the server reports of the four modes and the leaderboards. No model keeps it: each visit asks anew.
namespace velmor::model {

class LevelObj;
class RoleObj;

/// The honour that a room or a seat has earned and that has not been paid out yet.
struct UncollectedHonour {
    int initHonour = 0;  ///< What the server has gathered.
    int getTime = 0;     ///< Seconds since the last collection.
    int honour = 0;      ///< A minute; 0 while nothing is held.

    /// Only whole minutes count.
    int amount() const;
};

/// What is left after a collection.
struct HonourUpdate {
    int honour = 0;
    int getTime = 0;
};

struct ArenaState {
    int Ranking = 0;
    int CoolTime = 0;       ///< Seconds left.
    Value challengeRecord;  ///< Passed on as the server sent it; the screen does not show it.
    std::vector<Ref<RoleObj>> challengeList;
    int awardGold = 0;
    int awardHonour = 0;

    /// The six best placed of the list, the best first.
    std::vector<Ref<RoleObj>> challengers() const;
};

struct PancratiumState {
    int room = 0;                 ///< 1 to 3, or 0 for none.
    int lastTime = 0;             ///< Seconds for which it is still held.
    std::vector<int> honourList;  ///< The rooms' rates at the player's present level.
    UncollectedHonour uncollected;
};

struct DomainSeat {
    int id = 0;
    Ref<RoleObj> roleObj;  ///< Null while it is vacant.
};

struct DomainState {
    static constexpr int kSeatCount = 80;

    int top = 0;                       ///< The player's seat, or 0.
    int lastTime = 0;                  ///< Seconds since the seat was taken; carried, not shown.
    std::vector<DomainSeat> roleList;  ///< Every seat, from seat 1.
    UncollectedHonour uncollected;
};

/// A player or a treasure stage: exactly one of the two is set.
struct Opponent {
    Ref<RoleObj> role;
    Ref<LevelObj> stage;
    bool isBeaten = false;
};

struct BattlegroundState {
    std::vector<Ref<Opponent>> challengeList;
    int awardGold = 0;
    int awardHonour = 0;
    std::array<double, 2> camp{};  ///< The scores of camp 1 and camp 2.

    /// Camp 1's part of both scores; 0 before anyone has scored.
    double firstCampShare() const;
};

enum class RankingType { level = 1, rank, combat };

struct RankingList {
    RankingType type = RankingType::level;
    int top = 0;  ///< The player's place.
    std::vector<Ref<RoleObj>> list;
};

}  // namespace velmor::model
