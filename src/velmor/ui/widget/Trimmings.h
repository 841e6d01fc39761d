#pragma once

#include "core/Platform.h"
#include "platform/event/Owner.h"

namespace platform {
class Check;
class Control;
class DisplayObject;
}  // namespace platform

/// Small parts that many windows have.
namespace velmor::ui {

Ref<DisplayObject> getDivider(double w);
Ref<DisplayObject> getVerticalDivider(double h);
/// A bronze line that fades toward its ends.
Ref<DisplayObject> getRule(double w);

/// Named "help_btn" and anchored to the bottom right corner of the window that it is added to. It shows that text.
Ref<Control> getHelpButton(int textId);

enum class Step { down, up };
/// A button with a large minus or plus sign.
Ref<Control> getStepButton(Step step, std::string name, Callback<> onPress, double w);

/// Has a ticked auto-select box choose anew among fresh rows: clears it and, if `ticksAgain`, ticks it 200 ms later.
void rearmAutoSelect(Check& box, bool ticksAgain = true);

}  // namespace velmor::ui
