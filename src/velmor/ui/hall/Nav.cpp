/*
 * Fills the hall's button row, where one name drives everything about a button: its icon, its
 * component names and, for all but the settings button, the event it bubbles. Badges sit on the
 * boxes around the buttons and follow watched counts.
 */
#include "velmor/ui/hall/Nav.h"

#include "component/ComponentFactory.h"
#include "velmor/events/HallEvent.h"
#include "velmor/module/staticData/StaticObj.h"
#include "velmor/module/task/TaskData.h"
#include "velmor/ui/setting/SettingPopup.h"

namespace velmor::ui {

Nav::Nav(const model::TaskData& tasks, const model::StaticObj& flags) : HBox(5) {
    addEventButton(HallEvent::MALL);
    addEventButton(HallEvent::CARD);
    addEventButton(HallEvent::FORMATION);
    addEventButton(HallEvent::ITEM);
    addBadge(*addEventButton(HallEvent::TASK), tasks.taskNewCount);
    addEventButton(HallEvent::RANKING);
    addBadge(*addEventButton(HallEvent::FRIEND), flags.applyFriendCount);
    // shared_from_this() is called when the button is pressed, since the row has no shared owner
    // yet while its constructor runs.
    addButton("setting", owned([this] { make<SettingPopup>(shared_from_this())->addPopUp(); }));
}

Ref<AnchorBox> Nav::addEventButton(EventType<> event) {
    return addButton(event.name, owned([this, event] { bubble(event); }));
}

// The pictures must follow the naming pattern: "setting" gives the button "setting_btn", the
// picture "icon_setting" and the box "setting_box".
Ref<AnchorBox> Nav::addButton(std::string_view id, ButtonHandler onTrigger) {
    const std::string name(id);
    const auto button = getIconButton(name + "_btn", {"icon_" + name}, std::move(onTrigger));
    const auto box = addChild(make<AnchorBox>(button->width(), button->height(), VAlign::Top, HAlign::Right));
    box->setName(name + "_box");
    box->addChild(button);
    return box;
}

void Nav::addBadge(AnchorBox& box, const Observable<int>& count) {
    const auto badge = box.addChild(getImage("icon_tips", 0, 0, "tips"), {.right = 0, .top = 0});
    // The badge lies over the button's corner and must not take the touches meant for it.
    badge->setTouchable(false);
    badge->setVisible(count > 0);
    watch(count, [&badge = *badge](int value) { badge.setVisible(value > 0); });
}

}  // namespace velmor::ui
