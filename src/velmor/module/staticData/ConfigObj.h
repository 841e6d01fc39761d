#pragma once

#include "velmor/module/ConfigTable.h"

namespace velmor::model {

/// A row of config.dat: one game setting.
class ConfigObj {
public:
    static Table<ConfigObj> table();

    std::string BaseId;  ///< The key.
    int Value = 0;
    std::string Desc;
};

}  // namespace velmor::model
