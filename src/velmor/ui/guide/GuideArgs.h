#pragma once

#include "core/Platform.h"
#include "velmor/module/staticData/GuideScript.h"

namespace velmor::model {
class RoleObj;
}

namespace velmor::ui {

struct GuideArgs {
    Ref<model::RoleObj> roleObj;
    model::GuideScript guide;
};

}  // namespace velmor::ui
