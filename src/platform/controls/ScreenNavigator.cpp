/*
 * Swaps screens by removing the old one before adding the new, with the active state reset in
 * removeChild.
 */
#include "platform/controls/ScreenNavigator.h"

namespace platform {

void ScreenNavigator::showScreen(std::string id, const Ref<Screen>& screen) {
    while (active_) clearScreen();
    // Set before the screen is added, so it can find its navigator while being added.
    active_ = screen;
    activeId_ = std::move(id);
    addChild(screen);
}

void ScreenNavigator::clearScreen() {
    if (active_) removeChild(*active_, true);
}

void ScreenNavigator::removeChild(DisplayObject& child, bool dispose) {
    if (&child == active_.get()) {
        active_ = nullptr;
        activeId_.clear();
    }
    Sprite::removeChild(child, dispose);
}

}  // namespace platform
