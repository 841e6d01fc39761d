#pragma once

#include "component/GButton.h"
#include "platform/display/Sprite.h"

namespace velmor::model {
class RoleObj;
}  // namespace velmor::model

namespace velmor::ui {

/// A building of the hall, named by its id, which it bubbles when it is tapped but not when the map is dragged by it.
class MapBuilding : public Sprite {
public:
    /// It is marked as new while the role's level is `openLevel`; 0 is never.
    MapBuilding(EventType<> id, std::string_view image, std::string label, const model::RoleObj& role, int openLevel);

private:
    void addNamePlate(std::string label);
    void showOpenMarker(bool show);
    void onTouch(const Touch& touch);
    void onTrigger();

    EventType<> id_;
    Ref<GButton> button_;
    Ref<DisplayObject> openMarker_;
    double touchStartX_ = 0;
    bool isTap_ = false;
};

}  // namespace velmor::ui
