#pragma once

#include "component/GButton.h"
#include "component/layout/AnchorBox.h"
#include "component/layout/HBox.h"

namespace velmor::model {
class StaticObj;
class TaskData;
}  // namespace velmor::model

namespace velmor::ui {

/// The hall's row of icon buttons, with badges for claimable quests and for friend requests.
class Nav : public HBox {
public:
    Nav(const model::TaskData& tasks, const model::StaticObj& flags);

private:
    /// Each gives the box that holds the button.
    Ref<AnchorBox> addEventButton(EventType<> event);
    Ref<AnchorBox> addButton(std::string_view id, ButtonHandler onTrigger);
    void addBadge(AnchorBox& box, const Observable<int>& count);
};

}  // namespace velmor::ui
