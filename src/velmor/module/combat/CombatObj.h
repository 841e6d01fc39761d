#pragma once

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

#include "core/Platform.h"

namespace velmor::model {

class BuffSkillObj;
class EffectObj;
class SkillObj;

struct HarmItem {
    std::optional<double> harm;  ///< HP taken off; a negative one heals. None for an item that only shows its icon.
    bool fatal = false;
    Ref<BuffSkillObj> skill;  ///< The buff skill that caused it, if any, and that buff's effect.
    Ref<EffectObj> effect;
};

/// What an entry does to one fighter.
struct SeatHarm {
    std::vector<HarmItem> list;
    int die = 0;  ///< 1 kills, and 0 revives a fighter that lies dead. HP alone does neither.
    bool dodge = false;
};

using HarmsMap = std::map<int, SeatHarm>;  ///< By seat.

/// Whether any of the harms kills.
inline bool hasFatalHarm(const HarmsMap& harms) {
    return std::ranges::any_of(
        harms, [](const auto& seatHarm) { return std::ranges::any_of(seatHarm.second.list, &HarmItem::fatal); });
}
using BuffList = std::vector<Ref<BuffSkillObj>>;

/// One entry of a combat record.
struct CombatObj {
    std::optional<HarmsMap> initharms;  ///< Dealt before the action.
    int attack_id = 0;                  ///< The actor's seat; 0 for none.
    Ref<SkillObj> attack_skllObj;       ///< Null for a skill that the table lacks.
    std::vector<int> beAttacks;         ///< The struck seats; the actor moves against the first.
    HarmsMap harms;
    std::map<int, BuffList> buffs;  ///< By seat, all that the fighter carries afterwards.
};

using CombatRound = std::vector<CombatObj>;
/// What happens in one wave.
using CombatRecord = std::vector<CombatRound>;

}  // namespace velmor::model
