/*
 * Derives a row's ten stats at a level by adding linear growth to the base columns and rounding
 * each down.
 */
#include "devserver/role/Stats.h"

#include <cmath>

namespace devserver {

Value statsAt(const Value& definition, int level, double growthUnit) {
    Value stats;
    for (const std::string stat : {"MaxHP", "PhysicalAttack", "SpellAttack", "PhysicalDefense", "SpellDefense",
                                   "Present", "Dodge", "Fatal", "Ductility", "Cure"}) {
        // Level 1 adds nothing; growth 250 at level 5 with unit 100 adds 10.
        const double growth = definition["Grow" + stat].asNumber() * (level - 1) / growthUnit;
        stats.set(stat, std::floor(definition[stat].asNumber() + growth));
    }
    return stats;
}

}  // namespace devserver
