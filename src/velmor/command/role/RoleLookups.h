#pragma once

#include "velmor/module/role/Role.h"

namespace velmor {

/// What role records are made with, bound to the models that supply it.
model::Role::Lookups roleLookups();

}  // namespace velmor
