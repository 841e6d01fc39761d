#pragma once

#include "velmor/module/ConfigTable.h"

namespace velmor::model {

/// A row of rankroom.dat: a seat of the domain.
class DomainObj {
public:
    static Table<DomainObj> table();

    int BaseId = 0;
    int Honour = 0;  ///< A minute, while the seat is held.
    int KillHonour = 0;
};

}  // namespace velmor::model
