#pragma once

#include "component/ComponentFactory.h"

namespace velmor::ui {

/// The plain frame of toasts and small boxes.
inline Ref<Scale9Image> getNoteFrame(double w = 0, double h = 0) {
    return getScale9Image("border_18", {16, 18, 10, 10}, w, h);
}

}  // namespace velmor::ui
