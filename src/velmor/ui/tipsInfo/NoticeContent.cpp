/*
 * Slides a banner in, then runs queued texts through a clipped window, one at a time from right to
 * left. Scrolling starts when the rise ends, and each text that has left the window makes way for
 * the next. Texts added meanwhile join the end of the queue. The first text has to be queued
 * before the rise ends, or the banner removes itself at once.
 */
#include "velmor/ui/tipsInfo/NoticeContent.h"

#include "component/ComponentFactory.h"
#include "platform/tween/Tween.h"
#include "velmor/utils/SpriteFilpUtil.h"

namespace velmor::ui {
namespace {

constexpr Size kSize{500, 45};
constexpr Rect kWindow{0, 0, 480, 35};
constexpr double kEndOverhang = 20;
constexpr double kRise = 50;
constexpr double kRiseSeconds = 0.5;
constexpr double kScrollPerFrame = 5;

}  // namespace

NoticeContent::NoticeContent() : AnchorBox(kSize.width, kSize.height) {}

void NoticeContent::initialize() {
    AnchorBox::initialize();
    addFrame();
    window_ = addChild(make<GSpriteUI>(kWindow.width, kWindow.height), kCentered);
    window_->setClipRect(kWindow);

    // The tween's target is read before setY moves the banner down. Placed at y 100, it is put at
    // 150 and rises back to 100; with the order swapped it would end at 150.
    Tween::to(*this, kRiseSeconds).y(y()).alpha(1).ease(Ease::Linear).onComplete(owned([this] {
        listen(*this, ENTER_FRAME, [this] { scroll(); });
        showNext();
    }));
    setY(y() + kRise);
    setAlpha(0);
}

void NoticeContent::addFrame() {
    const auto rightEnd = getImage("progressSign");
    SpriteFilpUtil::filp(*rightEnd);
    addChild(getImage("progressSign"), {.left = -kEndOverhang, .verticalCenter = 0});
    addChild(rightEnd, {.right = -kEndOverhang, .verticalCenter = 0});
    addChild(getScale9Image("progressBar_background", {11, 15, 3, 2}, kSize.width, kSize.height));
    addChild(getScale9Image("progressBar_front", {11, 13, 4, 6}, kSize.width, kSize.height));
}

// The old label goes first, so an empty queue leaves nothing behind. A new text starts at x 480,
// just past the window's right edge.
void NoticeContent::showNext() {
    window_->removeChildAll();
    if (queue_.empty()) return removeFromParent();
    label_ = window_->addChild(getTrueTypeLabel(std::move(queue_.front()), "g_font1006_l"), {.verticalCenter = 0});
    label_->setX(kWindow.width);
    queue_.pop_front();
}

void NoticeContent::scroll() {
    // A label 200 wide is replaced on the 137th frame: after 136 steps of 5 it stands at exactly
    // -200, which is not yet past the edge.
    label_->setX(label_->x() - kScrollPerFrame);
    if (label_->x() < -label_->width()) showNext();
}

}  // namespace velmor::ui
