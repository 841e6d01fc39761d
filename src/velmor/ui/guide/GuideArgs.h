#pragma once

#include <functional>
#include <string_view>

#include "core/Platform.h"
#include "velmor/module/staticData/GuideScript.h"

namespace velmor::model {
class RoleObj;
}

namespace velmor::ui {

struct GuideArgs {
    Ref<model::RoleObj> roleObj;
    model::GuideScript guide;
    /// Gives the mediator name of the full screen on show.
    std::function<std::string_view()> activeScreen;
};

}  // namespace velmor::ui
