/*
 * Finds a screen's navigator through its parent, provided that the parent has this screen active.
 */
#include "platform/controls/Screen.h"

#include "platform/controls/ScreenNavigator.h"

namespace platform {

ScreenNavigator* Screen::navigator() const {
    auto* holder = dynamic_cast<ScreenNavigator*>(parent());
    return holder && holder->activeScreen().get() == this ? holder : nullptr;
}

}  // namespace platform
