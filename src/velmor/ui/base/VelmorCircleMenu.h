#pragma once

#include <any>
#include <string>
#include <vector>

#include "component/GButton.h"
#include "component/layout/AnchorBox.h"

namespace velmor::ui {

struct CircleMenuItem {
    std::string label;
    std::string name;
    ButtonHandler callback{};
    std::any data{};
    bool isEnabled = true;
};

/// Buttons on a ring around `center`, clockwise from the right. Add it to a container and forget it: once it has popped
/// in, the end of any touch, wherever it is, takes it away.
class VelmorCircleMenu : public AnchorBox {
public:
    VelmorCircleMenu(const std::vector<CircleMenuItem>& items, Point center);

protected:
    void onAddedToStage() override;

private:
    void onPoppedIn();
    void onStageTouch(const Touch& touch);
};

}  // namespace velmor::ui
