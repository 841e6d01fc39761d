#pragma once

#include <vector>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Input.h"
#include "platform/display/Touch.h"

namespace platform {

/// The root of the display list, and the way by which input reaches it. It needs a loop but no window: a window, a
/// test and a journey all feed it the same calls, with points in stage units. Made with `make`, like all the rest.
class Stage final : public DisplayObjectContainer {
public:
    explicit Stage(double width = 1136, double height = 640);
    ~Stage() override;

    /// The stage made last, for code that has no view; null once it has gone.
    static Stage* current();

    double width() const override { return size_.width; }
    double height() const override { return size_.height; }
    void setWidth(double width) override { size_.width = width; }
    void setHeight(double height) override { size_.height = height; }
    Rect localBounds() const override { return {0, 0, size_.width, size_.height}; }
    /// The stage itself where nothing else is touched; null outside it.
    DisplayObject* hitTest(Point point) override;

    /// Screen pixels per stage unit.
    double pixelScale() const { return pixelScale_; }
    void setPixelScale(double scale) { pixelScale_ = scale; }

    void touchBegan(Point point);
    void touchMoved(Point point);
    void touchEnded(Point point);
    void touchCancelled();
    void tap(Point point);
    void wheel(Point point, Point notches);
    bool isTouched() const { return !holders_.empty(); }
    /// Gives the rest of the present touch to `holder`, an ancestor of its target that has begun to scroll. Everything
    /// between the two hears it cancelled.
    void captureTouch(DisplayObject& holder);

    /// Without a keyboard, text input needs no starting and the clipboard is empty.
    void setKeyboard(IKeyboard* keyboard) { keyboard_ = keyboard; }
    void startTextInput(const Rect& field);
    void stopTextInput();
    std::string clipboardText() const;

private:
    Stage* asStage() const override { return const_cast<Stage*>(this); }
    void holdTouch(DisplayObject& target);
    Ref<DisplayObject> touchTarget() const;
    void raiseTouch(const Ref<DisplayObject>& target, TouchPhase phase, Point point);
    void finishTouch(TouchPhase phase, Point point);

    Size size_;
    double pixelScale_ = 1;
    IKeyboard* keyboard_ = nullptr;
    /// The touched object and its ancestors: when it leaves the stage, the nearest that stays hears the rest.
    std::vector<std::weak_ptr<DisplayObject>> holders_;
    Point touchPosition_;
};

}  // namespace platform
