/*
 * Makes the frames, title plate and close button that windows share, and moves the windows in and
 * out. Both zooms run through `zoom`, which differs only in its target scale and alpha and calls
 * `onComplete` at the end; callers use that to fill a window or to remove it.
 */
#include "velmor/ui/base/WindowParts.h"

#include "component/ComponentFactory.h"
#include "platform/tween/Tween.h"
#include "velmor/Config.h"

namespace velmor::ui {
namespace {

constexpr Rect kWindowGrid{100, 100, 200, 154};
constexpr Rect kBoxGrid{56, 60, 5, 7};

constexpr double kZoomSeconds = 0.2;
constexpr double kFarScale = 0.9;
constexpr double kFarAlpha = 0.3;

void zoom(DisplayObject& window, double scale, double alpha, Callback<> onComplete) {
    Tween::to(window, kZoomSeconds)
        .scale(scale)
        .alpha(alpha)
        .onUpdate(window.owned([&window] { centerWindow(window); }))
        .onComplete(std::move(onComplete));
}

}  // namespace

Ref<Scale9Image> getWindowFrame(double w, double h) {
    return getScale9Image("scene_border", kWindowGrid, w, h);
}

Ref<Scale9Image> getBoxFrame(double w, double h) {
    return getScale9Image("border_28", kBoxGrid, w, h);
}

Ref<AnchorBox> getTitlePlate(const Ref<DisplayObject>& title) {
    auto plate = make<AnchorBox>(0, 0, VAlign::Middle, HAlign::Center);
    if (title) {
        plate->addChild(getImage("title_bg_1"), kCentered);
        plate->addChild(title, kCentered);
    }
    // Without a title the empty box is still returned, so a caller can add it without testing for
    // null.
    return plate;
}

Ref<GButton> getCloseButton(Callback<> close) {
    return getIconButton("close_btn", {"button_close_btn", "button_close_selected_btn", "button_close_selected_btn"},
                         detached(std::move(close)));
}

void centerWindow(DisplayObject& window) {
    window.setPosition((Config::SWF_W - window.width()) / 2, (Config::SWF_H - window.height()) / 2);
}

void zoomWindowIn(DisplayObject& window, Callback<> onComplete) {
    // The far scale is set before centring, so the window is in its right place before the tween's
    // first step.
    window.setScale(kFarScale);
    window.setAlpha(kFarAlpha);
    centerWindow(window);
    zoom(window, 1, 1, std::move(onComplete));
}

void zoomWindowOut(DisplayObject& window, Callback<> onComplete) {
    zoom(window, kFarScale, kFarAlpha, std::move(onComplete));
}

}  // namespace velmor::ui
