#pragma once

#include "velmor/module/ConfigTable.h"
#include "velmor/module/CountItem.h"
#include "velmor/module/IModule.h"

namespace velmor::model {

/// The base of the models that read config tables, with the table reader and the reward strings at hand.
using VelmorProxy = IModule;

}  // namespace velmor::model
