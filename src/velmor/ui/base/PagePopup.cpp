/*
 * Lays out a framed popup and ties its life to the opening and closing in `FramedWindow`.
 * `initialize` adds tabs, frame, content and title in that order, so the frame covers the tabs'
 * ends, and starts the opening last. `remove` zooms the window out first, and `GPopup::remove`
 * runs only when that has ended.
 */
#include "velmor/ui/base/PagePopup.h"

#include "velmor/ui/base/WindowParts.h"

namespace velmor::ui {
namespace {

/// The frame stands at the tabs' full width, so it lies over the last `kNavOverlap` of them.
constexpr Point kNavPosition{FramedWindow::kNavOverlap, 35};
constexpr double kTitleCenterY = -2;
/// The close button's centre, from the frame's top right corner.
constexpr Point kCloseOffset{-22, 10};
constexpr double kTopAllowance = 80;
constexpr double kHighTopAllowance = 40;

}  // namespace

PagePopup::PagePopup(double w, double h, const PagePopupOptions& options)
    : GPopup(
          w, h,
          {.isCenter = options.isCenter, .isModal = options.isModal, .isMandatoryRemove = options.isMandatoryRemove}),
      FramedWindow(static_cast<Owner&>(*this)),
      isCloseBtn_(options.isCloseBtn) {}

Ref<DisplayObject> PagePopup::createBackground() {
    return getWindowFrame();
}

Ref<DisplayObject> PagePopup::getTitle() {
    return getTitlePlate(windowData() ? windowData()->title : nullptr);
}

double PagePopup::topAllowance() const {
    if (!windowData()) return 0;
    return windowData()->isContentTop ? kHighTopAllowance : kTopAllowance;
}

void PagePopup::initialize() {
    GPopup::initialize();
    // Taken before the tabs widen the window below, so this is the size of the frame alone.
    const Size frame = box();
    const auto nav = createNavList();
    const double left = nav ? kNavWidth : 0;
    if (nav) {
        nav->setPosition(kNavPosition);
        nav->setHeight(frame.height - 2 * kNavPosition.y);
        addChild(nav, {});
    }
    if ((bg_ = createBackground())) {
        bg_->setSize(frame.width, frame.height);
        addChild(bg_, {.left = left, .top = 0});
    }
    // The allowance is split between top and bottom: of 80, 40 lie above the content and 40 below
    // it.
    content().setSize(frame.width - bgBorderW, frame.height - topAllowance());
    content().setPosition(left + bgBorderW / 2, topAllowance() / 2);
    addChild(content().shared_from_this(), {});
    if (const auto title = getTitle()) {
        // Anchors count from the middle of the whole window. With tabs of 122 and a frame of 600,
        // the window's middle is 361 and the frame's is 422, which is 61 or `left / 2` further
        // right.
        addChild(title, {.horizontalCenter = left / 2, .verticalCenter = kTitleCenterY - frame.height / 2});
    }
    if (isCloseBtn_) {
        addChild(createCloseButton(owned(&PagePopup::remove)), {})
            ->setPosition(Point{left + frame.width, 0} + kCloseOffset);
    }
    // The zoom centres the window by its width, so the tabs must be counted in before it starts.
    setWidth(left + frame.width);
    openWindow(*this, !windowData() || windowData()->isMoveIn);
}

void PagePopup::remove() {
    if (stage()) closeWindow(*this, owned([this] { GPopup::remove(); }));
}

void PagePopup::onRemovedFromStage() {
    GPopup::onRemovedFromStage();
    sendBackRoute(*this);
}

}  // namespace velmor::ui
