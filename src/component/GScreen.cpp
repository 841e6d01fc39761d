/*
 * Closes a screen through its navigator and, on leaving the stage, sends the back route before
 * anything is disposed.
 */
#include "component/GScreen.h"

#include "platform/controls/ScreenNavigator.h"

namespace velmor {

void GScreen::remove() {
    if (ScreenNavigator* shownBy = navigator()) shownBy->clearScreen();
}

void GScreen::onRemovedFromStage() {
    Screen::onRemovedFromStage();
    sendBackRoute(*this);
    removeChildren(true);
    dispose();
}

}  // namespace velmor
