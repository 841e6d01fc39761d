#pragma once

#include "core/Platform.h"
#include "platform/event/Observable.h"

namespace velmor::model {

struct Stats;

/// A block of ten observable stats, of a card or of an equipment piece.
class CombatPropertyObj : public Record {
public:
    Observable<int> HP{*this, "HP"};
    Observable<int> SpellAttack{*this, "SpellAttack"};
    Observable<int> PhysicalAttack{*this, "PhysicalAttack"};
    Observable<int> PhysicalDefense{*this, "PhysicalDefense"};
    Observable<int> Fatal{*this, "Fatal"};
    Observable<int> Ductility{*this, "Ductility"};
    Observable<int> SpellDefense{*this, "SpellDefense"};
    Observable<int> Present{*this, "Present"};
    Observable<int> Dodge{*this, "Dodge"};
    Observable<int> Cure{*this, "Cure"};

    void assign(const Stats& stats);
};

}  // namespace velmor::model
