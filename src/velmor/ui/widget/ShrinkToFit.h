#pragma once

#include <algorithm>

#include "component/GLabel.h"

namespace velmor::ui {

/// Scales a label down until its present text is no wider than `room`. One that fits keeps its size.
inline void shrinkToFit(GLabel& label, double room) {
    label.setScale(room / std::max(room, label.textSize().width));
}

}  // namespace velmor::ui
