#pragma once

#include "platform/controls/Screen.h"

namespace platform {

/// A layer that shows one screen at a time, beside any other children. A screen that is taken off in any way is
/// forgotten before it hears of it, so it may open its successor as it leaves.
class ScreenNavigator : public Sprite {
public:
    /// Clears the active screen and adds this one on top.
    void showScreen(std::string id, const Ref<Screen>& screen);
    void clearScreen();

    /// Null and empty when no screen is shown.
    const Ref<Screen>& activeScreen() const { return active_; }
    const std::string& activeScreenID() const { return activeId_; }

    void removeChild(DisplayObject& child, bool dispose = false) override;

private:
    Ref<Screen> active_;
    std::string activeId_;
};

}  // namespace platform
