#pragma once

#include "core/Platform.h"

namespace velmor::model {

class RoleObj;

/// The player's step to another level or honour rank.
struct Promotion {
    enum class Kind { level, rank };

    Ref<RoleObj> roleObj;
    Kind kind = Kind::level;
    int oldValue = 0;
    int newValue = 0;
};

}  // namespace velmor::model
