/*
 * Makes small window parts from shared textures, such as lines, a help button and a step button,
 * and also rearms a tick box. Both buttons tie their handlers to themselves through `owned`.
 */
#include "velmor/ui/widget/Trimmings.h"

#include "component/ButtonTheme.h"
#include "component/ComponentFactory.h"
#include "core/text/Langage.h"
#include "platform/controls/Check.h"
#include "velmor/events/AlertEvent.h"

namespace velmor::ui {
namespace {

constexpr double kDividerThickness = 2;
constexpr double kRearmMilliseconds = 200;

}  // namespace

Ref<DisplayObject> getDivider(double w) {
    return getImage("line_2", w, kDividerThickness);
}

Ref<DisplayObject> getVerticalDivider(double h) {
    return getImage("line_vertical", kDividerThickness, h);
}

Ref<DisplayObject> getRule(double w) {
    return getScale9Image("line_1", {34, 0, 1, 4}, w);
}

Ref<Control> getHelpButton(int textId) {
    const auto button = getIconButton("help_btn", {"icon_help", "icon_help_2"}, {}, {.right = -10, .bottom = -14});
    // The text is looked up when the button is pressed, not when it is made.
    button->onTrigger(button->owned([textId](GButton& self) { raiseAlert(self, {AlertEvent::HELP, tr(textId)}); }));
    return button;
}

Ref<Control> getStepButton(Step step, std::string name, Callback<> onPress, double w) {
    const auto button = getButton({}, std::move(name), {}, ButtonTheme::buttonB, w);
    button->setIcon(getImage(step == Step::up ? "icon_step_up" : "icon_step_down"));
    button->onTrigger(button->owned([onPress = std::move(onPress)] { onPress(); }));
    return button;
}

// An unticked box is left alone, so a choice the player has turned off is not turned on.
void rearmAutoSelect(Check& box, bool ticksAgain) {
    if (!box.isSelected()) return;
    box.setSelected(false);
    // The timer is started on the box itself, whose reference the handler uses.
    if (ticksAgain) box.after(kRearmMilliseconds, [&box] { box.setSelected(true); });
}

}  // namespace velmor::ui
