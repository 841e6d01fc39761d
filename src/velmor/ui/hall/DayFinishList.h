#pragma once

#include "component/layout/AnchorBox.h"

namespace velmor::model {
class RoleObj;
}  // namespace velmor::model

namespace velmor::ui {

/// Eight of today's counters as they stand when it is built, each with the way to its feature.
class DayFinishList : public AnchorBox {
public:
    /// A go button bubbles this before its feature's event.
    static constexpr EventType<> SWITCH{"switch"};

    explicit DayFinishList(const model::RoleObj& role);
};

}  // namespace velmor::ui
