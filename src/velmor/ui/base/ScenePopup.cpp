/*
 * Builds a full screen from a background and a box that holds the window. Only the box is handed
 * to `FramedWindow` to be zoomed, so the background stands still. `remove` empties and zooms out
 * the box, and the screen itself goes when that has ended.
 */
#include "velmor/ui/base/ScenePopup.h"

#include "component/ComponentFactory.h"
#include "velmor/ui/base/WindowParts.h"

namespace velmor::ui {
namespace {

constexpr double kNavTop = 45;
constexpr double kNavShortfall = 40;
constexpr Point kContentInset{40, 12};
/// The close button's centre, from the window's top right corner.
constexpr Point kCloseOffset{-25, 10};

}  // namespace

ScenePopup::ScenePopup(double w, double h, bool isCloseBtn)
    : FramedWindow(static_cast<Owner&>(*this)), frone_(make<AnchorBox>(w, h)), isCloseBtn_(isCloseBtn) {
    frone_->setName("window");
}

Ref<DisplayObject> ScenePopup::createBackground() {
    return getImageLoader("popup-background");
}

Ref<DisplayObject> ScenePopup::createFrame() {
    return getWindowFrame();
}

void ScenePopup::initialize() {
    GScreen::initialize();
    if (const auto background = createBackground()) addChild(background);
    addChild(frone_);

    // Read before the box is widened for the tabs, since frame and content are measured from this
    // size.
    const Size frame{frone_->width(), frone_->height()};
    const auto nav = createNavList();
    // The tabs are 122 wide but the frame starts at 104, so it covers their last 18, the part
    // their labels keep clear of.
    const double left = nav ? kNavWidth - kNavOverlap : 0;
    if (nav) {
        nav->setY(kNavTop);
        nav->setHeight(frame.height - kNavShortfall);
        frone_->addChild(nav);
    }
    // The box takes in the tabs, so the zoom centres tabs and frame as one.
    frone_->setWidth(left + frame.width);
    if (const auto border = createFrame()) {
        border->setSize(frame.width, frame.height);
        frone_->addChild(border, {.left = left, .top = 0});
    }
    content().setSize(frame.width - 2 * kContentInset.x, frame.height - 2 * kContentInset.y);
    content().setPosition(Point{left, 0} + kContentInset);
    frone_->addChild(content().shared_from_this());
    // Half of `left` moves the title from the middle of the box to that of the frame, and half the
    // height lifts its centre onto the frame's top edge.
    frone_->addChild(getTitlePlate(windowData() ? windowData()->title : nullptr),
                     {.horizontalCenter = left / 2, .verticalCenter = -frame.height / 2});
    if (isCloseBtn_) {
        frone_->addChild(createCloseButton(owned(&ScenePopup::remove)))
            ->setPosition(Point{left + frame.width, 0} + kCloseOffset);
    }
    openWindow(*frone_, true);
}

void ScenePopup::remove() {
    if (navigator()) closeWindow(*frone_, owned([this] { GScreen::remove(); }));
}

}  // namespace velmor::ui
