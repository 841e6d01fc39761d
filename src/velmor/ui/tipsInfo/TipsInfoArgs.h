/*
 * Carries the role whose numbers the overlay watches.
 */
#pragma once

#include "core/Platform.h"

namespace velmor::model {
class RoleObj;
}

namespace velmor::ui {

struct TipsInfoArgs {
    Ref<model::RoleObj> roleObj;
};

}  // namespace velmor::ui
