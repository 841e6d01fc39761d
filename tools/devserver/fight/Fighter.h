#pragma once

#include <string>
#include <vector>

#include "devserver/role/Role.h"

namespace devserver {

/// A side has the seats 1 to 9, the front column first. In a fight the enemy's are 9 higher.
inline constexpr int kSeatsASide = 9;

struct Fighter {
    std::string id;
    int seat = 0;
    Value record;  ///< Its card's, as in role/Cards.h.
    Value stats;   ///< As in role/Stats.h, with what it wears.
    Value pieces;  ///< What it wears: piece Id to record.
    int buffSkill = 0;
    int hp = 0;  ///< 0 is dead.

    int maxHp() const { return stats["MaxHP"].asInt(); }
    bool isEnemy() const { return seat > kSeatsASide; }

    /// For keeping a fighter between calls.
    Value toValue() const;
    static Fighter fromValue(const Value& kept);
};

using Team = std::vector<Fighter>;

/// One of a role's cards, and its whole formation, at full health.
Fighter fighterOf(const Role& role, const Value& cardId, int seat);
Team teamOf(const Role& role);
/// A monster, and the monsters of a group "id|0|id": nine entries are the seats, fewer stand from the middle outward.
Fighter monsterOf(const Tables& tables, const Value& definitionId, int level, int seat);
Team monstersOf(const Tables& tables, const Value& group, int level);

}  // namespace devserver
