/*
 * Shows a small box that zooms in, stays centred and can be closed by its button or by a touch
 * outside. `initialize` adds the frame, the content and the button and starts the zoom; `onOpened`
 * ends it by listening for outside touches and calling `initContent`.
 */
#include "velmor/ui/base/SimplePopup.h"

#include "platform/display/Stage.h"
#include "velmor/ui/base/WindowParts.h"

namespace velmor::ui {
namespace {

constexpr double kContentInset = 10;
constexpr double kCloseTop = -25;

}  // namespace

SimplePopup::SimplePopup(double w, double h, const SimplePopupOptions& options)
    : GPopup(w, h, {.isCenter = false, .isModal = options.isModal, .isMandatoryRemove = options.isMandatoryRemove}),
      content_(make<GSpriteUI>()),
      isShowClose_(options.isShowClose),
      isBorderRemove_(options.isBorderRemove) {
    content_->setName("content");
}

Ref<DisplayObject> SimplePopup::createBackground() {
    return getBoxFrame();
}

Ref<GButton> SimplePopup::createCloseBtn() {
    // Made without a handler, because `initialize` attaches `remove` to whatever button this
    // returns, an override's included.
    auto button = getCloseButton({});
    // Half of the button's width hangs over the box's right edge.
    button->setAnchors({.right = -button->width() / 2, .top = kCloseTop});
    return button;
}

void SimplePopup::initialize() {
    GPopup::initialize();
    if ((bg_ = createBackground())) {
        bg_->setSize(box().width, box().height);
        addChild(bg_, {.left = 0, .right = 0, .top = 0, .bottom = 0});
    }
    content_->setSize(box().width - 2 * kContentInset, box().height - 2 * kContentInset);
    content_->setPosition(kContentInset, kContentInset);
    addChild(content_, {});
    if (isShowClose_) {
        const auto button = addChild(createCloseBtn());
        button->setName("close_btn");
        button->onTrigger(owned(&SimplePopup::remove));
    }
    zoomWindowIn(*this, owned(&SimplePopup::onOpened));
}

void SimplePopup::draw() {
    GPopup::draw();
    // Centred again on each draw, so a box whose size has changed returns to the middle.
    centerWindow(*this);
}

void SimplePopup::onOpened() {
    if (isBorderRemove_ && stage()) listen(*stage(), TOUCH, &SimplePopup::onStageTouch);
    initContent();
}

void SimplePopup::onStageTouch(const Touch& touch) {
    // Touches on the box or on anything inside it leave it open.
    if (touch.phase == TouchPhase::Began && !contains(touch.target)) remove();
}

}  // namespace velmor::ui
