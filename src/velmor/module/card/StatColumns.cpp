/*
 * Computes the ten stats at a level by applying one linear growth formula to each base column and
 * its growth column.
 */
#include "velmor/module/card/StatColumns.h"

#include <cmath>

#include "platform/value/Number.h"

namespace velmor::model {

Stats StatColumns::statsAt(int level, double growthUnit) const {
    // Level 1 yields the base itself. With base 100, growth 50, level 11 and unit 100, the result
    // is 100 + 50 * 10 / 100 = 105. The 1.0 keeps the product in floating point, and growthUnit
    // must not be zero.
    const auto grown = [&](double base, double growth) {
        return platform::toInt(std::floor(base + growth * (level - 1.0) / growthUnit));
    };
    return {.hp = grown(MaxHP, GrowMaxHP),
            .spellAttack = grown(SpellAttack, GrowSpellAttack),
            .physicalAttack = grown(PhysicalAttack, GrowPhysicalAttack),
            .physicalDefense = grown(PhysicalDefense, GrowPhysicalDefense),
            .fatal = grown(Fatal, GrowFatal),
            .ductility = grown(Ductility, GrowDuctility),
            .spellDefense = grown(SpellDefense, GrowSpellDefense),
            .present = grown(Present, GrowPresent),
            .dodge = grown(Dodge, GrowDodge),
            .cure = grown(Cure, GrowCure)};
}

}  // namespace velmor::model
