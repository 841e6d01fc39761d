#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/Platform.h"
#include "platform/mvc/Notification.h"
#include "platform/value/Value.h"
#include "velmor/module/CountItem.h"
#include "velmor/module/combat/CombatObj.h"
#include "velmor/module/combat/CombatType.h"
#include "velmor/module/net/Protocol_AMF.h"

namespace velmor {

namespace model {
class ICardViewList;
class ICombatSkill;
}  // namespace model

/// How a further wave is asked for. The combat id goes before `data`.
struct NextWaveRequest {
    std::string_view protocol;
    Value::List data;
};

/// What the router knows of a fight that begins.
struct CombatSetup {
    CombatType type = CombatType::PVE;
    int id = 0;  ///< The level, or the mode's fixed id.
    int map_id = 0;
    int group = 1;  ///< The number of waves.
    std::optional<NextWaveRequest> nextAskCombatData;
    bool isPlayCombatRec = false;
};

/// What a wave's record is played on.
struct CombatStage {
    Ref<const model::ICardViewList> cardViewList;
    Ref<model::ICombatSkill> skllView;
};

/// What each enemy leaves behind, by its card Id.
using DropsMap = std::map<std::string, std::vector<model::CountItem>>;

/// What a fight has brought.
struct CombatSpoils {
    std::vector<model::CountItem> awardList;  ///< The drops, each definition once with its count.
    model::CountItem goods;                   ///< The box prize; without a definition when there is none.
    std::vector<model::CountItem> boxList;    ///< What the other boxes hold.
};

namespace route {

struct CombatResult {
    int winTeam = 0;
    int id = 0;
    CombatSpoils spoils;
};

}  // namespace route

/// The values of `winTeam`.
inline constexpr int kOwnTeam = 1;
inline constexpr int kEnemyTeam = 2;

inline constexpr Topic<CombatSetup> INIT_COMBAT{"InitCombatCommand"};
/// With the reply that holds a wave.
inline constexpr Topic<Value> ENTER_COMBAT{"EnterCombatCommand"};
inline constexpr Topic<CombatStage> START_COMBAT{"StartCombatCommand"};
inline constexpr Topic<> NEXT_COMBAT{"NextCombatCommand"};
inline constexpr Topic<> SET_COMBAT_SPEED{"SetCombatSpeedCommand"};
inline constexpr Topic<> ADJUST_COMBAT_TEAM{"AdjustCombatTeamCommand"};
inline constexpr Topic<> LEAVE_COMBAT{"LeaveCombatCommand"};

inline constexpr Topic<Value> ADJUST_COMBAT_CARD{Protocol_AMF::formationChange};
inline constexpr Topic<Value> RESURRECTION_COMBAT_CARD{Protocol_AMF::resurrection};

inline constexpr Topic<DropsMap> COMBAT_REWARD_DATA{"COMBAT_REWARD_DATA"};
inline constexpr Topic<model::HarmsMap> COMBAT_HARM_DATA{"COMBAT_HARM_DATA"};
/// A wave is won, and the player may rearrange the team before the next.
inline constexpr Topic<> COMBAT_ADJUST_TEAM{"COMBAT_ADJUST_TEAM"};

}  // namespace velmor
