#pragma once

#include "component/GScreen.h"
#include "velmor/ui/base/FramedWindow.h"

namespace velmor::ui {

/// A full screen with one framed window of `w` by `h`, plus its tabs, in the middle. Its content is 80 narrower and 24
/// lower.
class ScenePopup : public GScreen, public FramedWindow {
public:
    explicit ScenePopup(double w = 0, double h = 0, bool isCloseBtn = true);

    /// Empties the window and zooms it out before the screen goes.
    void remove() override;

protected:
    /// The screen adds what these make, and sizes and places the frame.
    virtual Ref<DisplayObject> createBackground();
    virtual Ref<DisplayObject> createFrame();
    /// The window: tabs, frame, content, title and close button.
    AnchorBox& frone() const { return *frone_; }

    void initialize() override;

private:
    Ref<AnchorBox> frone_;
    bool isCloseBtn_;
};

}  // namespace velmor::ui
