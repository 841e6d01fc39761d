#pragma once

#include "velmor/module/ConfigTable.h"

namespace velmor::model {

/// A row of coef.dat: up to five numbers, whose meaning is up to the feature that reads the key.
class CoefObj {
public:
    static Table<CoefObj> table();

    std::string BaseId;  ///< The key.
    int Param1 = 0;
    int Param2 = 0;
    int Param3 = 0;
    int Param4 = 0;
    int Param5 = 0;
    std::string Desc;
};

}  // namespace velmor::model
