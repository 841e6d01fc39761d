#pragma once

#include <string>
#include <vector>

#include "core/Platform.h"
#include "platform/display/Geometry.h"
#include "platform/event/Callback.h"
#include "platform/event/Event.h"

namespace velmor::model {
class ICombatSkill;
class SkillObj;
}  // namespace velmor::model

/// What the battlefield and its fighters bubble.
namespace velmor::game {

class CardViewList;
class CombatCard;

using FighterViews = std::vector<Ref<CombatCard>>;

/// What a wave's record is played on.
struct WaveStart {
    Ref<CardViewList> cardViewList;
    Ref<model::ICombatSkill> skllView;
};

/// The `Type` of a skill that shows its name, or a cut-in when it strikes fatally.
inline constexpr int kAnnouncedSkill = 1;

struct SkillMove {
    Ref<CombatCard> attackCard;
    Ref<model::SkillObj> skillObj;
    Callback<> callback;  ///< Set for a big skill, whose move waits until it is called.
};

struct FighterDeath {
    Point position;
    std::string id;  ///< The card's.
};

inline constexpr EventType<FighterViews> CREATE_COMBAT_CARD_LIST{"createCombatCardList"};
inline constexpr EventType<WaveStart> START_COMBAT{"startCombat"};
inline constexpr EventType<SkillMove> PLAY_SKILL_ACTION{"playSkillAction"};
inline constexpr EventType<FighterDeath> CARD_DIE{"cardDie"};

}  // namespace velmor::game
