#pragma once

#include "velmor/ui/base/PagePopup.h"

namespace velmor::ui {

/// The floor picker. Whoever opens it decides whether a choice closes it.
class TowerChangeLevel : public PagePopup {
public:
    static constexpr EventType<int> CHANGE_FLOOR{"changeFloor"};

    explicit TowerChangeLevel(int shownFloor);

protected:
    void initContent() override;

private:
    Ref<GButton> createFloorButton(int floor);

    int shownFloor_;
};

}  // namespace velmor::ui
