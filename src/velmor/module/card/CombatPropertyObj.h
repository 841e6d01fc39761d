#pragma once

#include "platform/event/Observable.h"

namespace velmor::model {

struct Stats;

/// A block of ten observable stats, of a card or of an equipment piece.
class CombatPropertyObj : public platform::Record {
public:
    platform::Observable<int> HP{*this, "HP"};
    platform::Observable<int> SpellAttack{*this, "SpellAttack"};
    platform::Observable<int> PhysicalAttack{*this, "PhysicalAttack"};
    platform::Observable<int> PhysicalDefense{*this, "PhysicalDefense"};
    platform::Observable<int> Fatal{*this, "Fatal"};
    platform::Observable<int> Ductility{*this, "Ductility"};
    platform::Observable<int> SpellDefense{*this, "SpellDefense"};
    platform::Observable<int> Present{*this, "Present"};
    platform::Observable<int> Dodge{*this, "Dodge"};
    platform::Observable<int> Cure{*this, "Cure"};

    void assign(const Stats& stats);
};

}  // namespace velmor::model
