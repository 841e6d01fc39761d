/*
 * Copies a plain set of stats into the observable block field by field, so a watcher of one stat
 * may run before the later ones are set.
 */
#include "velmor/module/card/CombatPropertyObj.h"

#include "velmor/module/card/StatColumns.h"

namespace velmor::model {

void CombatPropertyObj::assign(const Stats& stats) {
    HP = stats.hp;
    SpellAttack = stats.spellAttack;
    PhysicalAttack = stats.physicalAttack;
    PhysicalDefense = stats.physicalDefense;
    Fatal = stats.fatal;
    Ductility = stats.ductility;
    SpellDefense = stats.spellDefense;
    Present = stats.present;
    Dodge = stats.dodge;
    Cure = stats.cure;
}

}  // namespace velmor::model
